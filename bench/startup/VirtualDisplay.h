// SPDX-License-Identifier: MIT
#pragma once

// One Xvfb server on a free display, for as long as the object lives.

#include <memory>
#include <string>

#include "bench/startup/ChildProcess.h"

namespace startup {

class VirtualDisplay {
  public:
    // Starts Xvfb with a 1280 × 1024, 24-bit screen and waits until it accepts clients.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }  // as for DISPLAY, e.g. ":1"

  private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace startup
