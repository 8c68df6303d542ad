// SPDX-License-Identifier: MIT
// Lists saved in a locale whose code page is a single-byte one: a character the code page
// lacks is never replaced without a word; the user chooses UTF-8 or cancels.

#include <clocale>
#include <cstdlib>

#include <QProcess>
#include <QPushButton>
#include <QStringEncoder>

#include "WindowTest.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the Russian locale in this code page under `dir` and switches character handling to
// it; false where the system cannot build it.
bool EnterRussianLocale(const QString& dir, const char* codeset) {
    const QString name = u"ru_RU."_s + QString::fromUtf8(codeset);
    QProcess::execute(u"localedef"_s, {u"-c"_s, u"-i"_s, u"ru_RU"_s, u"-f"_s,
                                       QString::fromUtf8(codeset), dir + u'/' + name});
    ::setenv("LOCPATH", dir.toLocal8Bit().constData(), 1);
    return std::setlocale(LC_CTYPE, name.toLatin1().constData()) != nullptr;
}

}  // namespace

struct CodePage {
    const char* codeset;
    const char16_t* lacking;  // of the test's list, as the question names them
};

class ListCodePageTest : public WindowTest, public ::testing::WithParamInterface<CodePage> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        previousLocale = std::setlocale(LC_CTYPE, nullptr);
        ASSERT_TRUE(locales.isValid());
        if (!EnterRussianLocale(locales.path(), GetParam().codeset)) {
            GTEST_SKIP() << "no " << GetParam().codeset << " locale can be built here";
        }
        openAndRefresh();
        autoAdd()->setChecked(false);
    }
    void TearDown() override {
        std::setlocale(LC_CTYPE, previousLocale.c_str());
        ::unsetenv("LOCPATH");
        WindowTest::TearDown();
    }

    QByteArray inCodePage(const QString& text) const {
        QStringEncoder encoder(GetParam().codeset);
        return encoder.encode(text);
    }

    QTemporaryDir locales;
    std::string previousLocale;
};

TEST_P(ListCodePageTest, AListTheCodePageHoldsIsSavedInItWithoutAQuestion) {
    list()->insertPlainText(u"R1 = 4,7 кОм  5%\nR2 = 10 Ом"_s);
    saveListAs(QDir::current().filePath("list.txt"));
    EXPECT_EQ(shown.size(), 1u) << "the save dialog alone";
    EXPECT_EQ(readFile("list.txt"), inCodePage(u"R1 = 4,7 кОм  5%\r\nR2 = 10 Ом"_s));
}

// Shift+Enter breaks a line inside a paragraph (U+2028): saved as the list's line break, and no
// character the code page lacks.
TEST_P(ListCodePageTest, ALineBrokenWithShiftEnterIsSavedAsCrLfWithoutAQuestion) {
    list()->insertPlainText(u"R1 = 4,7 кОм"_s);
    QTest::keyClick(list(), Qt::Key_Return, Qt::ShiftModifier);
    list()->insertPlainText(u"R2 = 10 Ом"_s);
    ASSERT_TRUE(list()->document()->toRawText().contains(QChar::LineSeparator));
    saveListAs(QDir::current().filePath("list.txt"));
    EXPECT_EQ(shown.size(), 1u) << "the save dialog alone";
    EXPECT_EQ(readFile("list.txt"), inCodePage(u"R1 = 4,7 кОм\r\nR2 = 10 Ом"_s));
}

TEST_P(ListCodePageTest, CharactersTheCodePageLacksAskForUtf8OrNothing) {
    const QString typed = u"R1 = 4,7 кОм ä € 😀 中 ä"_s;
    const struct {
        const char* what;
        int answer;
        QByteArray saved;  // the file's bytes afterwards
    } cases[] = {
        {"save in UTF-8", QMessageBox::Yes, typed.toUtf8()},
        {"cancel", QMessageBox::Cancel, "kept"},
    };
    list()->insertPlainText(typed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        writeFile(u"list.txt"_s, "kept");
        answerNext(accepting([](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(QDir::current().filePath(u"list.txt"_s));
        }));
        answerNext([&c](QDialog& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            EXPECT_EQ(box.button(QMessageBox::Yes)->text(), u"Сохранить в UTF-8"_s);
            return c.answer;
        });
        menu("N2");
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].icon, QMessageBox::Warning);
        EXPECT_EQ(shown[1].buttons, QMessageBox::Yes | QMessageBox::Cancel);
        EXPECT_TRUE(shown[1].text.endsWith(u": "_s + QString::fromUtf16(GetParam().lacking) +
                                           u"\nСохранить список в UTF-8?"_s))
            << "each character it lacks, once: " << shown[1].text.toStdString();
        EXPECT_EQ(readFile(u"list.txt"_s), c.saved);
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, ListCodePageTest,
                         ::testing::Values(CodePage{"CP1251", u"ä 😀 中"},
                                           CodePage{"KOI8-R", u"ä € 😀 中"}),
                         [](const auto& param) {
                             return std::string(param.param.codeset) == "CP1251" ? "CP1251"
                                                                                 : "KOI8R";
                         });
