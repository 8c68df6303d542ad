// SPDX-License-Identifier: MIT
#pragma once

// What the settings fault tests write and how they look at the outcome.

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"

// A record unlike the designed one in every entry but the switch.
settings::SettingsRecord OtherRecord();

// Another process that holds the lock on a directory (files/FolderLock.h) until this object
// goes, as the given command prefix runs it (setpriv ... to be another user).
class LockHolder {
  public:
    explicit LockHolder(const std::filesystem::path& dir, const QStringList& asUser = {});
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether the holder still runs, holding the lock.
    bool holding() const { return process_.state() == QProcess::Running; }

  private:
    QProcess process_;
};

// Writes and gives the WriteError's problem, or nothing when the write succeeded.
std::optional<settings::FileProblem> WriteFailure(const std::filesystem::path& file,
                                                  const settings::SettingsRecord& record);
