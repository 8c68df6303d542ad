// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoDialogDoubt.h"

#include <QCoreApplication>
#include <QStringList>

#include "model/ColourTable.h"
#include "ui/text/ModelWording.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// «красный или коричневый», «красный, коричневый или оранжевый».
QString Alternatives(const QList<int>& colours) {
    // Every number here must be a known colour, as the lookup's result is dereferenced unchecked.
    QStringList names;
    for (const int colour : colours) names << ColourWord(*model::ColourOfNumber(colour)).toLower();
    // Needs a non-empty list. DoubtQuestion passes two colours or more, so a name is still left
    // for the join.
    const QString last = names.takeLast();
    return QCoreApplication::translate("PhotoDialogDoubt", "%1 или %2")
        .arg(names.join(u", "_s), last);
}

}  // namespace

QString DoubtQuestion(const QList<BandMark>& marks) {
    QStringList clauses;
    for (qsizetype place = 0; place < marks.size(); ++place) {
        // A skipped band still advances the place, so the numbers match the photo: if only the
        // third band is in doubt, the sole clause names band 3.
        if (marks[place].unsure.size() < 2) continue;
        clauses << QCoreApplication::translate("PhotoDialogDoubt", "полоса %1 — %2")
                       .arg(place + 1)
                       .arg(Alternatives(marks[place].unsure));
    }
    if (clauses.isEmpty()) return {};
    return QCoreApplication::translate("PhotoDialogDoubt", "Не уверен: %1?")
        .arg(clauses.join(u"; "_s));
}

}  // namespace ui
