// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "settings/SettingsLocation.h"

namespace {

constexpr int kUsageExitCode = 2;

// Qt's documented application options: the ones taking a value, then the switches.
constexpr const char* kQtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr const char* kQtSwitches[] = {"reverse", "widgetcount"};

void AddHiddenOption(QCommandLineParser& parser, const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

int UsageError(const QString& message) {
    Print(stderr, QStringLiteral("rezistika: %1\nTry 'rezistika --help' for more information.\n")
                      .arg(message));
    return kUsageExitCode;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    QCommandLineParser parser;
    // Single-dash words are long options, as Qt's own options are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Turns the colour bands of a resistor into its nominal value and tolerance.\n"
        "Settings live in adjustment.ini in the working directory unless an option below\n"
        "chooses another place. Qt's standard options (-platform, -style, ...) work too."));
    // Help without --help-all: Qt's own options are the toolkit's, documented with it.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption settingsDir(
        QStringLiteral("settings-dir"),
        QStringLiteral("Keep adjustment.ini in <dir>, created on the first write."),
        QStringLiteral("dir"));
    const QCommandLineOption configHome(
        QStringLiteral("xdg-config"),
        QStringLiteral("Keep adjustment.ini in $XDG_CONFIG_HOME/rezistika (by default "
                       "~/.config/rezistika), as a start from the application menu does."));
    parser.addOptions({settingsDir, configHome});
    for (const char* name : kQtValueOptions) AddHiddenOption(parser, name, true);
    for (const char* name : kQtSwitches) AddHiddenOption(parser, name, false);

    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (parser.isSet(help)) {
        const QCoreApplication core(argc, argv);  // the help's usage line names the executable
        Print(stdout, parser.helpText());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("rezistika " REZISTIKA_VERSION "\n"));
        return EXIT_SUCCESS;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
    if (parser.isSet(settingsDir) && parser.isSet(configHome)) {
        return UsageError(QStringLiteral("--settings-dir and --xdg-config exclude each other."));
    }
    if (parser.isSet(settingsDir)) {
        const QString directory = parser.value(settingsDir);
        if (directory.isEmpty()) return UsageError(QStringLiteral("--settings-dir needs a name."));
        settings::ChooseSettingsDirectory(directory.toStdString());
    }
    if (parser.isSet(configHome)) {
        // Without an absolute place the settings stay in the working directory.
        const auto place = settings::ConfigHomeSettingsDirectory(std::getenv("XDG_CONFIG_HOME"),
                                                                 std::getenv("HOME"));
        if (!place.empty()) settings::ChooseSettingsDirectory(place);
    }
    return std::nullopt;
}
