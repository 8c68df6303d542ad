// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoBodyView.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/ColourTable.h"
#include "ui/photo/PhotoView.h"
#include "ui/photo/PhotoViewDrawing.h"
#include "ui/text/ModelWording.h"
#include "ui/widgets/Fonts.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Room above the body for the numbers and under it for the arrow.
constexpr qreal kNumbersRoom = 26;
constexpr qreal kArrowRoom = 18;

// The body's long axis: along the bands in reading order when there are two, else along the
// outline's longest side, pointing right.
QPointF AxisOf(const QPolygonF& body, const QList<BandMark>& marks) {
    QLineF axis;
    // The marks decide the direction as well as the angle: a body photographed upside down still
    // gets its first band on the left. An outline alone cannot tell its ends apart, hence the
    // plain rule of pointing right below.
    if (marks.size() >= 2) {
        axis = QLineF(marks.first().at, marks.last().at);
    } else {
        for (qsizetype corner = 0; corner < body.size(); ++corner) {
            const QLineF side(body[corner], body[(corner + 1) % body.size()]);
            if (side.length() > axis.length()) axis = side;
        }
        if (axis.dx() < 0) axis = QLineF(axis.p2(), axis.p1());
    }
    const QLineF unit = axis.unitVector();
    return unit.p2() - unit.p1();
}

}  // namespace

PhotoBodyView::PhotoBodyView(const PhotoView& source, QWidget* parent)
    : QWidget(parent), source_(source) {
    setObjectName(u"PhotoBodyView"_s);
    setAccessibleName(tr("Резистор крупно"));
    setMinimumSize(320, 90);
    setFont(SansFont(11, true));
    // Nothing derived from the source is stored: painting and clicks both call upright() afresh,
    // so they agree on where the bands are. The accessible description is the one thing to renew
    // by hand.
    connect(&source, &PhotoView::changed, this, [this] {
        describe();
        update();
    });
}

std::optional<PhotoBodyView::Upright> PhotoBodyView::upright() const {
    const QPolygonF& body = source_.body();
    const QList<BandMark>& marks = source_.marks();
    QPolygonF points = body;
    // The marks count towards the extent too, so a band lying outside the outline still falls
    // within the box, and two marks without an outline are enough to place the body.
    for (const BandMark& mark : marks) points << mark.at;
    if (body.isEmpty() && marks.size() < 2) return std::nullopt;
    const QPointF along = AxisOf(body, marks);
    if (along.isNull()) return std::nullopt;
    // The axis turned a quarter: (1, 0) gives (0, 1), which is down on the screen. With the
    // opposite sign the body would come out mirrored.
    const QPointF across(-along.y(), along.x());

    // The points' extent along and across the axis, from the first of them.
    const QPointF origin = points.first();
    // The limits start inside out, so the first point replaces all four.
    qreal left = std::numeric_limits<qreal>::max(), right = -left, top = left, bottom = -left;
    for (const QPointF& point : std::as_const(points)) {
        const qreal x = QPointF::dotProduct(point - origin, along);
        const qreal y = QPointF::dotProduct(point - origin, across);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const qreal length = right - left;
    // Marks alone lie nearly on one line and would give almost no height, so at least a quarter of
    // the length is taken: 200 long and 10 thick counts as 50 thick.
    const qreal thickness = std::max(bottom - top, length / 4);
    // A margin of 6 % of the length at either end and 15 % more height, centred on the points: 200
    // by 50 becomes 224 by 57.5.
    const QRectF inFrame(QPointF(left - length * 0.06, (top + bottom - thickness * 1.15) / 2),
                         QSizeF(length * 1.12, thickness * 1.15));
    const QRectF room(QPointF(4, kNumbersRoom), QPointF(width() - 4, height() - kArrowRoom));
    if (inFrame.isEmpty() || room.isEmpty()) return std::nullopt;
    // The smaller ratio lets the whole box fit. In a view of 820 by 170 the room is 812 by 126; a
    // box of 224 by 57.5 gives 3.625 and about 2.19, so the height decides.
    const qreal scale = std::min(room.width() / inFrame.width(), room.height() / inFrame.height());
    const QTransform turn(along.x(), across.x(), along.y(), across.y(), 0, 0);
    // QTransform products apply from left to right: the origin goes to zero, the axis is turned
    // level, the box's centre goes to zero, then comes the scaling and the move to the room's
    // centre. `turn` yields the same two dot products as the loop above, so inFrame fits it.
    const QTransform toView =
        QTransform::fromTranslate(-origin.x(), -origin.y()) * turn *
        QTransform::fromTranslate(-inFrame.center().x(), -inFrame.center().y()) *
        QTransform::fromScale(scale, scale) *
        QTransform::fromTranslate(room.center().x(), room.center().y());
    const QSizeF shown = inFrame.size() * scale;
    return Upright{toView,
                   QRectF(room.center() - QPointF(shown.width(), shown.height()) / 2, shown)};
}

void PhotoBodyView::describe() {
    QStringList bands;
    const QList<BandMark>& marks = source_.marks();
    for (qsizetype place = 0; place < marks.size(); ++place) {
        bands << tr("%1 — %2").arg(place + 1).arg(
            ColourWord(*model::ColourOfNumber(marks[place].colour)).toLower());
    }
    setAccessibleDescription(
        bands.isEmpty() ? QString() : tr("Полосы по порядку чтения: %1").arg(bands.join(u", "_s)));
}

void PhotoBodyView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const auto shown = upright();
    const QSizeF frame = source_.frame();
    if (!shown || frame.isEmpty()) return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const QImage& photo = source_.photo();
    if (!photo.isNull()) {
        painter.save();
        // The clip is set before the transform, since the box is in view coordinates.
        painter.setClipRect(shown->box);
        // The marks and the outline are in units of the frame, while the image may have another
        // pixel size: with a frame 4000 wide and an image 1000 wide, each image pixel is first
        // scaled by 4.
        painter.setTransform(
            QTransform::fromScale(frame.width() / photo.width(), frame.height() / photo.height()) *
            shown->toView);
        painter.drawImage(QPointF(0, 0), photo);
        painter.restore();
    }

    const QList<BandMark>& marks = source_.marks();
    for (qsizetype place = 0; place < marks.size(); ++place) {
        // Drawn after restore(), so the numbers and the arrow are not scaled with the photo; just
        // the bands' places go through toView.
        const QPointF at = shown->toView.map(marks[place].at);
        DrawBandNumber(painter, QPointF(at.x(), kNumbersRoom / 2), static_cast<int>(place) + 1,
                       marks[place].colour);
    }
    if (marks.size() >= 2) {
        // In the middle of the arrow's room, but at least 5 pixels above the widget's lower edge.
        const qreal y = std::min(shown->box.bottom() + kArrowRoom / 2, height() - 5.0);
        DrawReadingArrow(painter, QPointF(shown->toView.map(marks.first().at).x(), y),
                         QPointF(shown->toView.map(marks.last().at).x(), y));
    }
}

// The band nearest the click along the body, within half the distance to its neighbours.
void PhotoBodyView::mousePressEvent(QMouseEvent* event) {
    const auto shown = upright();
    const QList<BandMark>& marks = source_.marks();
    if (!shown || marks.isEmpty()) return;
    // Half the mean distance between neighbours: four bands spanning 300 pixels give 300 / 6 = 50.
    // A single mark has no neighbour, so it gets a fixed 20. Only x is compared, so a click on a
    // band's number above the body counts as well.
    const qreal reach = marks.size() >= 2 ? std::abs(shown->toView.map(marks.last().at).x() -
                                                     shown->toView.map(marks.first().at).x()) /
                                                static_cast<qreal>(2 * (marks.size() - 1))
                                          : 20.0;
    for (qsizetype place = 0; place < marks.size(); ++place) {
        if (std::abs(shown->toView.map(marks[place].at).x() - event->position().x()) <= reach) {
            emit bandClicked(static_cast<int>(place));
            return;
        }
    }
}

}  // namespace ui
