// SPDX-License-Identifier: MIT
#pragma once

// The reader's answer as the command line prints it: one JSON object with the file as given,
// the photo's size, the proposals best first (bands by English colour name in reading order,
// the exact value in ohms, the tolerance as the window writes it, a score 0..1, the marks of
// its bands with the colours a band is unsure between), the confidence in the first value and
// whether it passes for sure, the reason when there is none (its code, and its sentence in the
// user's language), and where the body and its bands lie on the photo.

#include <QByteArray>
#include <QString>

#include "photo/Proposal.h"

namespace photo {

// reading: in the coordinates of the photo as decoded; scale turns them into the photo's own.
QByteArray ReadingJson(const QString& file, int width, int height, const PhotoReading& reading,
                       double scale);

// The value as a JSON number: 0.47, 4700, 1e+11.
double OhmsNumber(model::Ohms value);

}  // namespace photo
