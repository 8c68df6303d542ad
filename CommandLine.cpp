// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ReadPhotoCommand.h"
#include "settings/SettingsLocation.h"

namespace {

constexpr int kUsageExitCode = 2;

// The first pass's usage error, kept for the second pass or a start without a display, where
// it met options it did not know.
std::optional<QString>& PendingUsageError() {
    static std::optional<QString> pending;
    return pending;
}

// Each byte as the character of that number, so that a value comes back as its bytes
// (toLatin1) and option names, which are ASCII, match as they are.
QStringList ArgumentsAsBytes(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
    return arguments;
}

// Writes the bytes; false when the stream refused them.
bool Print(std::FILE* stream, const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stream) == 0;
}

int UsageError(const QString& message) {
    // The message's words from the command line are its bytes as Latin-1 characters.
    Print(stderr, QStringLiteral("rezistika: %1\nTry 'rezistika --help' for more information.\n")
                      .arg(message)
                      .toLatin1());
    return kUsageExitCode;
}

// Help and version text on standard output; status 1 with the reason where it cannot be
// written (a full disk, a closed pipe).
int PrintOutput(const QString& text) {
    if (Print(stdout, text.toUtf8())) return EXIT_SUCCESS;
    const int error = errno;
    std::fprintf(stderr, "rezistika: cannot write to standard output: %s\n", std::strerror(error));
    return EXIT_FAILURE;
}

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    QCommandLineOption settingsDir{
        QStringLiteral("settings-dir"),
        QStringLiteral("Keep adjustment.ini in <dir>, created on the first write."),
        QStringLiteral("dir")};
    QCommandLineOption configHome{
        QStringLiteral("xdg-config"),
        QStringLiteral("Keep adjustment.ini in $XDG_CONFIG_HOME/rezistika (by default "
                       "~/.config/rezistika), as a start from the application menu does.")};
    QCommandLineOption readPhoto{
        QStringLiteral("read-photo"),
        QStringLiteral("Print the readings of the resistor on the photo <file> as JSON and exit."),
        QStringLiteral("file")};
};

void Describe(QCommandLineParser& parser, const Options& options) {
    // Single-dash words are long options, as Qt's own options are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Turns the colour bands of a resistor into its nominal value and tolerance.\n"
        "Settings live in adjustment.ini in the working directory unless an option below\n"
        "chooses another place. Qt's standard options (-platform, -style, ...) work too."));
    // Help without --help-all: Qt's own options are the toolkit's, documented with it.
    parser.addOptions({options.help, options.version, options.settingsDir, options.configHome,
                       options.readPhoto});
}

// The XDG config place, or the working directory with a word on standard error where there is
// no home folder to put it under.
void ChooseConfigHome() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path home = settings::HomeDirectory(std::getenv("HOME"));
    const auto place =
        settings::ConfigHomeSettingsDirectory(configHome, home.empty() ? nullptr : home.c_str());
    if (place.empty()) {
        std::fputs(
            "rezistika: --xdg-config: no home folder (HOME and the account name none that "
            "exists); the settings stay in the working directory\n",
            stderr);
        return;
    }
    settings::ChooseSettingsDirectory(place);
}

// The options of a parse that met nothing it did not know.
std::optional<int> Apply(const QCommandLineParser& parser, const Options& options, int argc,
                         char* argv[]) {
    if (parser.isSet(options.help)) {
        // The help's usage line names the executable.
        std::optional<QCoreApplication> core;
        if (QCoreApplication::instance() == nullptr) core.emplace(argc, argv);
        return PrintOutput(parser.helpText());
    }
    if (parser.isSet(options.version)) {
        return PrintOutput(QStringLiteral("rezistika " REZISTIKA_VERSION "\n"));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
    if (parser.isSet(options.readPhoto)) {
        if (parser.optionNames().size() > 1) {
            return UsageError(QStringLiteral("--read-photo takes one file and no other option."));
        }
        return ReadPhoto(parser.value(options.readPhoto).toLatin1().toStdString());
    }
    if (parser.isSet(options.settingsDir) && parser.isSet(options.configHome)) {
        return UsageError(QStringLiteral("--settings-dir and --xdg-config exclude each other."));
    }
    if (parser.isSet(options.settingsDir)) {
        const QByteArray directory = parser.value(options.settingsDir).toLatin1();
        if (directory.isEmpty()) return UsageError(QStringLiteral("--settings-dir needs a name."));
        settings::ChooseSettingsDirectory(directory.toStdString());
    }
    if (parser.isSet(options.configHome)) ChooseConfigHome();
    return std::nullopt;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    QCommandLineParser parser;
    const Options options;
    Describe(parser, options);
    const bool parsed = parser.parse(ArgumentsAsBytes(argc, argv));
    // Options it does not know, and the words that may be their values, wait for Qt.
    if (!parser.unknownOptionNames().isEmpty()) {
        PendingUsageError() = parser.errorText();
        return std::nullopt;
    }
    if (!parsed) return UsageError(parser.errorText());
    return Apply(parser, options, argc, argv);
}

std::optional<int> HandleOptionsLeftByQt(int argc, char* argv[]) {
    if (!PendingUsageError()) return std::nullopt;
    PendingUsageError().reset();
    QCommandLineParser parser;
    const Options options;
    Describe(parser, options);
    if (!parser.parse(ArgumentsAsBytes(argc, argv))) return UsageError(parser.errorText());
    return Apply(parser, options, argc, argv);
}

int NoDisplayExitCode(const QString& reason) {
    if (const auto& pending = PendingUsageError()) return UsageError(*pending);
    const bool named =
        std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    std::fprintf(stderr, "rezistika: cannot open display: %s%s\n",
                 reason.trimmed().toLocal8Bit().constData(), named ? "" : " (DISPLAY is not set)");
    return EXIT_FAILURE;
}
