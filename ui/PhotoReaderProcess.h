// SPDX-License-Identifier: MIT
#pragma once

// The photo reader run as a child process, with SetPhotoReaderCommand; it lives with the
// window's other photo parts.

#include "ui/photo/PhotoReaderProcess.h"  // IWYU pragma: export
