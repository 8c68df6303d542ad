// SPDX-License-Identifier: MIT
#include "ReadPhotoCommand.h"

#include <unistd.h>

#include <QJsonObject>
#include <cstdio>
#include <string>

#include "photo/PhotoReasons.h"
#include "photo/ReaderLocation.h"

namespace {

// Also answers on standard output, so a caller expecting JSON gets the refusal there, while its
// line goes to standard error; gives exit code 1.
int Refuse(const std::string& file, photo::Reason reason, const QJsonObject& facts = {}) {
    const photo::RefusalOutput refusal = photo::RefusalOf(file, reason, facts);
    std::fwrite(refusal.answer.constData(), 1, static_cast<std::size_t>(refusal.answer.size()),
                stdout);
    std::fwrite(refusal.line.constData(), 1, static_cast<std::size_t>(refusal.line.size()), stderr);
    return 1;
}

}  // namespace

int ReadPhoto(const std::string& file) {
    const std::string reader = photo::PhotoReaderExecutable().string();
    if (reader.empty()) return Refuse(file, photo::Reason::NoReader);
    // execv takes pointers to non-const characters but leaves the strings unchanged; the null ends
    // the list.
    char* const arguments[] = {const_cast<char*>(reader.c_str()), const_cast<char*>(file.c_str()),
                               nullptr};
    // Returns only on failure, so reaching the next statement already means the reader did not
    // start.
    execv(reader.c_str(), arguments);
    return Refuse(file, photo::Reason::ReaderNotStarted,
                  {{QStringLiteral("program"), QString::fromStdString(reader)}});
}
