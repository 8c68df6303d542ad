// SPDX-License-Identifier: MIT
// The language the window speaks, and the model's texts as the Russian window words them: the
// model's own.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <string>

#include "model/ColourTable.h"
#include "model/ValueBands.h"
#include "ui/text/ModelWording.h"
#include "ui/text/Translations.h"

using namespace Qt::StringLiterals;

// Compares the language choice, Qt's standard button texts and the window's wording functions with
// fixed Russian words or with what the model's own text functions return. The tests share no
// state: each walks its tables of inputs, and the later ones hand the same refusal, count, value
// or tolerance to both sides. No test here sets a language or installs a translation, so the
// Russian comparisons rest on the process already running in Russian.
TEST(ProgramLanguage, IsTheFirstUiLanguageTheProgramHasElseRussian) {
    // The order of the list decides. For de, de-DE, en, en-US the German entries match nothing and
    // en gives English, while ru before en gives Russian. With neither language in the list, as
    // with C or an empty list, the answer is Russian.
    const struct {
        QStringList uiLanguages;
        QLocale::Language language;
    } cases[] = {
        {{u"en"_s, u"en-Latn-US"_s, u"en-US"_s}, QLocale::English},
        {{u"en-GB"_s}, QLocale::English},
        {{u"de"_s, u"de-DE"_s, u"en"_s, u"en-US"_s}, QLocale::English},
        {{u"ru"_s, u"en"_s}, QLocale::Russian},
        {{u"ru-RU"_s, u"ru-Cyrl-RU"_s, u"ru"_s}, QLocale::Russian},
        {{u"de-DE"_s, u"fr"_s}, QLocale::Russian},
        {{u"C"_s}, QLocale::Russian},
        {{}, QLocale::Russian},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::ProgramLanguage(c.uiLanguages), c.language)
            << c.uiLanguages.join(u',').toStdString();
    }
}

// The window tests run in Russian: Qt's own buttons follow the window's language.
TEST(ProgramLanguage, QtsOwnTextsFollowTheWindow) {
    // The box is never shown. Its standard buttons carry their texts as soon as they are made, so
    // these can be read without running a dialog.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), u"Отмена"_s);
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), u"Сохранить"_s);
}

// Counts take the plural form their number needs, from the Russian catalogue of plural forms.
TEST(RussianModelWording, CountsTakeTheirPluralForms) {
    // The last digit alone does not settle the form: 1 and 21 share one, 3 and 22 another, but 11
    // goes with 5.
    const std::pair<int, const char*> bandCounts[] = {
        {1, "1 полоса"},  {3, "3 полосы"},   {5, "5 полос"},
        {11, "11 полос"}, {21, "21 полоса"}, {22, "22 полосы"},
    };
    for (const auto& [count, words] : bandCounts) {
        EXPECT_EQ(ui::BandCountWords(count).toStdString(), words);
    }
    const std::pair<std::size_t, const char*> lengths[] = {
        {1, "В коде 1 знак:"},     {2, "В коде 2 знака:"},  {5, "В коде 5 знаков:"},
        {12, "В коде 12 знаков:"}, {21, "В коде 21 знак:"},
    };
    for (const auto& [count, start] : lengths) {
        // Only the opening words are compared, since the refusal goes on after the colon.
        const QString words = ui::SmdRefusalWords({model::SmdRefusal::Reason::kLength, {}, count});
        EXPECT_TRUE(words.startsWith(QString::fromUtf8(start))) << words.toStdString();
    }
}

TEST(RussianModelWording, IsTheModelsOwnText) {
    using Reason = model::BandsRefusal::Reason;
    // No expected wording is written here. Both functions get the same refusal, so a text changed
    // on one side alone fails the test.
    const model::BandsRefusal refusals[] = {
        {Reason::kNoSuchBandCount, 6, 0, 0, {}},
        {Reason::kTooManyDigits, 4, 2, 3, {}},
        {Reason::kTooManyDigits, 5, 3, 4, {}},
        {Reason::kOutOfRange, 3, 2, 0, {}},
        {Reason::kOutOfRange, 5, 3, 0, {}},
        {Reason::kNoToleranceBand, 3, 2, 0, "5%"},
        {Reason::kToleranceWithoutColour, 4, 2, 0, "7%"},
    };
    for (const auto& refusal : refusals) {
        EXPECT_EQ(ui::RefusalWords(refusal).toStdString(), model::BandsRefusalText(refusal));
    }
    using SmdReason = model::SmdRefusal::Reason;
    const model::SmdRefusal smdRefusals[] = {
        {SmdReason::kEmpty, {}, 0},          {SmdReason::kForeignSign, ".", 0},
        {SmdReason::kOtherCharacter, {}, 0}, {SmdReason::kEia96Letter, "K", 0},
        {SmdReason::kEia96Number, "97", 0},  {SmdReason::kLetterInDigitCode, "K", 0},
        {SmdReason::kSeveralR, {}, 0},
    };
    for (const auto& refusal : smdRefusals) {
        EXPECT_EQ(ui::SmdRefusalWords(refusal).toStdString(), model::SmdRefusalText(refusal));
    }
    // 11, 12 and 111 are in the list because their last digit would suggest another plural form
    // than the one they take.
    for (const std::size_t count : {1U, 2U, 5U, 11U, 12U, 21U, 22U, 25U, 111U}) {
        const model::SmdRefusal length{SmdReason::kLength, {}, count};
        EXPECT_EQ(ui::SmdRefusalWords(length).toStdString(), model::SmdRefusalText(length));
    }
    for (const int bandCount : {3, 4, 5}) {
        EXPECT_EQ(ui::BandCountWords(bandCount).toStdString(), model::BandCountText(bandCount));
    }
    for (const model::Ohms value : {model::Ohms{47, 2}, {47, -2}, {22, 5}, {99, 9}, {0, 0}}) {
        for (const char* separator : {",", "."}) {
            EXPECT_EQ(ui::ValueText(value, separator).toStdString(),
                      model::ResultText(value, separator));
        }
    }
    // The loop walks the model's own list, so a colour added there is compared without a change
    // here.
    for (const model::Colour colour : model::kNumberedColours) {
        const model::Tolerance tolerance = model::ToleranceOf(colour);
        EXPECT_EQ(ui::ToleranceWords(tolerance).toStdString(), model::ToleranceText(tolerance));
    }
}
