// SPDX-License-Identifier: MIT
#include "ui/ReadingCheckText.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Words an already computed reading check in Russian, as a short line and as full sentences. Both
// branch on the same facts: an empty series means the tolerance is unknown, otherwise the value is
// standard or not, and a standard value may still be missing from its own series. The reading from
// the other end is added on top: the short line names it only in place of a reading that is not
// standard, the sentences whenever there is one.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Tells two kinds of standard value apart: one held by the reading's own series, and one that the
// texts explain by E24.
bool SeriesHolds(const model::ReadingCheck& check) {
    return std::find(check.memberOf.begin(), check.memberOf.end(), check.series) !=
           check.memberOf.end();
}

QString Range(const model::ReadingCheck& check) {
    return Text(check.lowest) + u" … "_s + Text(check.highest);
}

QString Standardness(const model::ReadingCheck& check) {
    const QString series = Text(check.series);
    if (!check.standard) {
        return u"Такого значения нет в ряду %1: ближайшие стандартные %2 и %3. Проверьте, "
               u"верно ли прочитаны полосы."_s.arg(series, Text(check.below), Text(check.above));
    }
    if (SeriesHolds(check)) return u"Это стандартное значение ряда %1."_s.arg(series);
    return u"Такого значения нет в ряду %1, но оно есть в E24: точные резисторы выпускают и в "
           u"значениях E24."_s.arg(series);
}

QString Membership(const model::ReadingCheck& check) {
    if (check.memberOf.empty()) return u"Этого значения нет ни в одном ряду от E3 до E192."_s;
    QStringList names;
    for (const std::string& name : check.memberOf) names << Text(name);
    return u"Ряды, в которых есть это значение: %1."_s.arg(names.join(u", "_s));
}

QString OtherEndSentence(const model::OtherEnd& other) {
    return u"С другого конца полосы читаются как %1 %2 — %3 значение."_s.arg(
        Text(other.result), Text(other.tolerance),
        other.standard ? u"стандартное"_s : u"нестандартное"_s);
}

}  // namespace

bool OffersOtherEnd(const model::ReadingCheck& check) {
    return check.otherEnd && check.otherEnd->standard;
}

QString CheckSummary(const model::ReadingCheck& check) {
    // Comes before the unknown-tolerance case, so that a standard reading from the other end is
    // offered there too, after "Допуск неизвестен".
    if (!check.standard && OffersOtherEnd(check)) {
        const QString self =
            check.series.empty() ? u"Допуск неизвестен"_s : u"✗ нет в %1"_s.arg(Text(check.series));
        return u"%1 · наоборот: %2 %3 ✓"_s.arg(self, Text(check.otherEnd->result),
                                               Text(check.otherEnd->tolerance));
    }
    if (check.series.empty()) return u"Допуск неизвестен"_s;
    const QString series = Text(check.series);
    if (!check.standard) {
        return u"%1  ✗ нет в %2: %3, %4"_s.arg(Range(check), series, Text(check.below),
                                               Text(check.above));
    }
    if (SeriesHolds(check)) return u"%1  ✓ есть в %2"_s.arg(Range(check), series);
    return u"%1  ✓ %2: есть в E24"_s.arg(Range(check), series);
}

QString CheckDetails(const model::ReadingCheck& check, const QString& result,
                     const QString& tolerance) {
    QStringList sentences;
    if (check.series.empty()) {
        sentences << u"Допуск неизвестен, поэтому пределы и ряд не определить."_s;
    } else {
        // One arg() call with all four texts fills the places in a single pass, so a "%" inside
        // the tolerance is not taken for a place.
        sentences << u"С допуском %1 номинал %2 может быть от %3 до %4."_s.arg(
                         tolerance, result, Text(check.lowest), Text(check.highest))
                  << Standardness(check);
    }
    sentences << Membership(check);
    if (check.otherEnd) sentences << OtherEndSentence(*check.otherEnd);
    // With both readings standard the series cannot tell which end to start from, so the spacing
    // of the outer bands has to.
    if (check.standard && OffersOtherEnd(check)) {
        sentences << u"Оба прочтения правдоподобны. Посмотрите, какая крайняя полоса стоит "
                     u"дальше от остальных: это полоса допуска, читать начинают с другого "
                     u"конца."_s;
    }
    return sentences.join(u'\n');
}

// Needs at least one column, as takeLast() must find an entry. {2} gives "полоса 2"; for {1, 2, 4}
// the 4 is taken off and the rest joined, which gives "полосы 1, 2 и 4".
QString MissingBandsSummary(const std::vector<int>& columns) {
    QStringList numbers;
    for (const int column : columns) numbers << QString::number(column);
    if (numbers.size() == 1) return u"⚠ Не выбрана полоса "_s + numbers.first();
    const QString last = numbers.takeLast();
    return u"⚠ Не выбраны полосы %1 и %2"_s.arg(numbers.join(u", "_s), last);
}

QString MissingBandsDetails() {
    return u"Полоса, цвет которой не выбран, читается как пустая: без цифры, множителя или "
           u"допуска. Номинал посчитан без неё и может быть неверным: выберите цвет каждой "
           u"полосы."_s;
}

QString StaleCheck() { return u"Полосы изменены — нажмите «Показать!»"_s; }

}  // namespace ui
