// SPDX-License-Identifier: MIT
// Pictures without a resistor, made at test time by ImageMagick: its built-in pictures, plasma
// fractals, a page of text, a plain colour and a gradient. None may get a reading; each gets
// the reason that no resistor was found.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <variant>

#include "photo/PhotoFile.h"
#include "photo/PhotoReader.h"

namespace {

TEST(NotAResistor, NoReadingAndTheReason) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string text =
        "-size 800x600 'xc:#f4f1ea' -fill '#202020' -font DejaVu-Sans -pointsize 26 -annotate "
        "+30+60 "
        "'Резистор — элемент электрической цепи,\\nобладающий сопротивлением. Номинал\\n"
        "обозначают цветными полосами или кодом.\\nThe quick brown fox jumps over the lazy "
        "dog.' -blur 0x0.8 -quality 85";
    const struct {
        const char* name;
        std::string arguments;
    } pictures[] = {
        {"rose.png", "rose:"},
        {"wizard.png", "wizard:"},
        {"logo.png", "logo:"},
        {"granite.png", "granite:"},
        {"netscape.png", "netscape:"},
        {"plasma-1.png", "-seed 1 -size 640x480 plasma:"},
        {"plasma-2.png", "-seed 2 -size 640x480 plasma:"},
        {"plasma-3.png", "-seed 3 -size 640x480 plasma:"},
        {"plasma-5.png", "-seed 5 -size 640x480 plasma:"},
        {"plasma-8.png", "-seed 8 -size 640x480 plasma:"},
        {"plasma-red-blue.png", "-seed 4 -size 640x480 plasma:red-blue"},
        {"text.jpg", text},
        {"plain.png", "-size 640x480 'xc:#3a7bd5'"},
        {"gradient.png", "-size 640x480 'gradient:#ffcc88-#4466aa'"},
    };
    for (const auto& [name, arguments] : pictures) {
        const std::string file = folder.filePath(QString::fromLatin1(name)).toStdString();
        ASSERT_EQ(std::system(("convert " + arguments + " '" + file + "'").c_str()), 0) << name;
        const auto loaded = photo::LoadPhoto(file);
        ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(loaded)) << name;
        const photo::PhotoReading reading =
            photo::ReadPhoto(std::get<photo::LoadedPhoto>(loaded).bgr);
        EXPECT_TRUE(reading.proposals.empty()) << name;
        EXPECT_EQ(reading.reason, "no-resistor") << name;
    }
}

}  // namespace
