// SPDX-License-Identifier: MIT
#pragma once

// The program's command line, read in two passes. The first runs before any application
// object exists, so that help, version and mistakes in the program's own options need no
// display. Options it does not know may be Qt's: the application object takes out every option
// Qt and its platform know, and the second pass reads what they leave, which must then be the
// program's own. Without a display there is no second pass: options the first did not know are
// reported as unknown.
//
// Arguments are read as the bytes they are: a directory's name reaches the file system
// unchanged, whatever the locale's encoding.

#include <optional>

class QString;

// The first pass: prints help, the version or what is wrong and gives the exit code; otherwise
// applies the options and gives nothing, and the program goes on to make its application
// object.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

// The second pass, over what the application object left in argv: as the first, where the
// first met options it did not know; nothing otherwise.
std::optional<int> HandleOptionsLeftByQt(int argc, char* argv[]);

// The application object could not open its display: one line on standard error, the first
// pass's usage error where it met options it did not know (Qt's own cannot be told apart
// without a display), else "cannot open display" with the reason. Gives the exit code.
int NoDisplayExitCode(const QString& reason);
