// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoView.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QLineF>
#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <utility>

#include "model/ColourTable.h"
#include "ui/photo/PhotoViewDrawing.h"
#include "ui/photo/PhotoViewFile.h"
#include "ui/text/ModelWording.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PlatformColour.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Photos are decoded at most this large for the screen.
constexpr QSize kLargestShown(2048, 2048);
// Decodings at once: the one the last load asked for, and one it forgot, which may be stuck
// on its file; a load beyond them waits for one to end, and only the last such load does.
constexpr int kMostDecodings = 2;

// The colour must be a known number, since the lookup is dereferenced unchecked; MarksOf lets no
// other through.
QString CaptionOf(int colour) { return ColourWord(*model::ColourOfNumber(colour)); }

}  // namespace

PhotoView::PhotoView(QWidget* parent) : QWidget(parent), decodings_(*this) {
    setObjectName(u"PhotoView"_s);
    setAccessibleName(tr("Фото"));
    setMinimumSize(320, 200);
    setFont(SansFont(11));
}

PhotoView::~PhotoView() = default;

// Works from the path alone and returns its result by value, so a decoding uses nothing of the
// view while it runs. A file that can't be opened gives a null photo and an empty size.
PhotoView::Decoded PhotoView::Decode(const QString& path) {
    const OpenedPhoto opened = OpenPhotoForView(path);
    if (!opened.reader) return {};
    QImageReader& reader = *opened.reader;
    const QSize stored = reader.size();
    Decoded decoded;
    // The stored size ignores the orientation the file asks for, so width and height are swapped
    // for a quarter turn either way: 4000x3000 becomes 3000x4000. The flag is part of the 270
    // degree value too.
    decoded.fullSize = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                           ? stored.transposed()
                           : stored;
    // JPEGs decode straight at the smaller size.
    if (stored.width() > kLargestShown.width() || stored.height() > kLargestShown.height()) {
        // Has to be set before read(). It is worked out from the stored size, as the reader scales
        // before it turns the picture: 4000x3000 decodes at 2048x1536.
        reader.setScaledSize(stored.scaled(kLargestShown, Qt::KeepAspectRatio));
    }
    decoded.photo = reader.read();
    return decoded;
}

void PhotoView::load(const QString& path) {
    photo_ = {};
    fullSize_ = {};
    // Marks the decodings still running as outdated: after loads 1 and 2, a result carrying 1 is
    // dropped even if it arrives last.
    ++generation_;
    // Overwrites a path that has not started yet, so a quick series of loads decodes only the
    // latest of those waiting.
    waiting_ = path;
    decodeWaiting();
    // The old outline and marks belong to the photo before. This also repaints and emits changed,
    // so listeners learn at once that the photo is gone.
    mark({}, {}, {});
}

void PhotoView::decodeWaiting() {
    if (!waiting_ || decodings_.running() >= kMostDecodings) return;
    // Taking the path out of waiting_ keeps the next call from decoding it a second time.
    const QString path = *std::exchange(waiting_, std::nullopt);
    decodings_.run([path] { return Decode(path); },
                   [this, generation = generation_](const Decoded& decoded) {
                       if (generation == generation_) {
                           photo_ = decoded.photo;
                           fullSize_ = decoded.fullSize;
                           update();
                           emit changed();
                       }
                       // Runs for outdated results as well. Otherwise a path held back by two
                       // older decodings would never start once they end.
                       decodeWaiting();
                   });
}

// The outline and the marks are in pixels of a photo of this size, so the three have to be set
// together.
void PhotoView::mark(QSize size, const QPolygonF& body, const QList<BandMark>& marks) {
    markedSize_ = size;
    body_ = body;
    marks_ = marks;
    describe();
    update();
    emit changed();
}

void PhotoView::describe() {
    QStringList names;
    for (const BandMark& band : marks_) names << CaptionOf(band.colour).toLower();
    QString description;
    if (!body_.isEmpty()) description = tr("Резистор обведён");
    if (!names.isEmpty()) {
        description = description.isEmpty()
                          ? tr("Полосы: %1").arg(names.join(u", "_s))
                          : tr("%1, полосы: %2").arg(description, names.join(u", "_s));
    }
    // Set even when empty, so that a photo without outline or marks does not keep the description
    // of the last one.
    setAccessibleDescription(description);
}

void PhotoView::paintEvent(QPaintEvent*) {
    const QSizeF frame = PhotoView::frame();
    // Until the photo is decoded, or if it can't be, a plain area of the frame's shape takes its
    // place, and the marks can already be drawn on it.
    const QSizeF picture = photo_.isNull() ? frame : QSizeF(photo_.size());
    if (picture.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The largest fit, centred: a 2000x1000 picture in a 400x400 view is shown at 400x200,
    // starting at (0, 100).
    const QSizeF shown = picture.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                        shown);
    if (photo_.isNull()) {
        painter.fillRect(target, palette().color(QPalette::Mid));
    } else {
        painter.drawImage(target, photo_);
    }
    // The mapping below divides by the frame's sides, so without a frame the picture stays
    // unmarked.
    if (frame.isEmpty()) return;
    // Points are scaled first and then moved, though the calls read the other way round. With a
    // 2000x1000 frame shown at 400x200 from (0, 100), the point (1000, 500) lands on (200, 200).
    const QTransform toView =
        QTransform::fromTranslate(target.left(), target.top())
            .scale(target.width() / frame.width(), target.height() / frame.height());

    // The outline: a light line on a dark one, to be seen on any background.
    const QPolygonF body = toView.map(body_);
    for (const auto& [colour, width] : {std::pair{Qt::black, 4.0}, std::pair{Qt::yellow, 2.0}}) {
        painter.setPen(QPen(colour, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(body);
    }

    // Labels alternate above and below the resistor, each moved further out while it would
    // cover one placed before on its side.
    QRectF around = body.boundingRect();
    // The size of 1 matters: uniting with a rectangle of no width and height ignores it, and bands
    // without an outline would not count.
    for (const BandMark& band : marks_) around |= QRectF(toView.map(band.at), QSizeF(1, 1));
    // Drawn before the labels, so that a label meeting the arrow stays readable.
    drawArrow(painter, body, toView);

    const QFontMetrics metrics(font());
    const qreal labelHeight = metrics.height() + 4;
    QList<QRectF> placed;
    for (qsizetype place = 0; place < marks_.size(); ++place) {
        const BandMark& band = marks_[place];
        const QPointF at = toView.map(band.at);
        const QString caption = u"%1 %2"_s.arg(place + 1).arg(CaptionOf(band.colour));
        const qreal labelWidth = metrics.horizontalAdvance(caption) + 10;
        const bool above = place % 2 == 0;
        QRectF label;
        // Each level moves the label out by its height and a gap of 2: with a height of 20 the
        // offsets are 10, 32, 54 and so on. If all six are taken, the last is used despite the
        // overlap.
        for (int level = 0; level < 6; ++level) {
            const qreal offset = 10 + level * (labelHeight + 2);
            const qreal top =
                above ? around.top() - offset - labelHeight : around.bottom() + offset;
            // The inner max keeps the upper bound from falling below 0 when the label is wider
            // than the view, as std::clamp requires ordered bounds. The top is treated alike.
            const qreal left =
                std::clamp(at.x() - labelWidth / 2, 0.0, std::max(0.0, width() - labelWidth));
            label = QRectF(left, std::clamp(top, 0.0, std::max(0.0, height() - labelHeight)),
                           labelWidth, labelHeight);
            // Checked against the labels of both sides, since clamping in a low view can push the
            // two sides together.
            if (std::none_of(placed.begin(), placed.end(),
                             [&label](const QRectF& other) { return other.intersects(label); })) {
                break;
            }
        }
        placed << label;

        // Colour numbers start at 1 and the table at 0. A mark without a colour would index far
        // outside it.
        const model::ColourInfo& colour =
            model::kColours[static_cast<std::size_t>(band.colour - 1)];
        const QColor edge = ToQColor(ContrastingColour(colour.background));
        painter.setPen(QPen(edge, 1.5));
        // Drawn before the dot and the label, which then cover its ends.
        painter.drawLine(at, QPointF(label.center().x(), above ? label.bottom() : label.top()));
        painter.setBrush(ToQColor(colour.background));
        painter.drawEllipse(at, 3.5, 3.5);
        painter.drawRoundedRect(label, 3, 3);
        painter.setPen(ToQColor(colour.font));
        painter.drawText(label, Qt::AlignCenter, caption);
    }
}

// Beside the resistor, just off its outline on the side facing down the view, so that it
// covers no band.
void PhotoView::drawArrow(QPainter& painter, const QPolygonF& body, const QTransform& toView) {
    // One band gives no direction to read in.
    if (marks_.size() < 2) return;
    const QPointF first = toView.map(marks_.first().at);
    const QPointF last = toView.map(marks_.last().at);
    const QLineF along = QLineF(first, last).unitVector();
    // A perpendicular to the bands' line, flipped if it points up, as y grows downwards. Bands
    // running right give (0, 1) at once; bands running left give (0, -1), which is turned into (0,
    // 1).
    QPointF across(-(along.dy()), along.dx());
    if (across.y() < 0) across = -across;
    qreal reach = 0;
    for (const QPointF& corner : body) {
        // The furthest corner on that side, measured from the first band. Without an outline the
        // reach stays 0.
        reach = std::max(reach, QPointF::dotProduct(corner - first, across));
    }
    // Both ends shift alike, so the arrow runs parallel to the bands from first to last: a reach
    // of 30 puts it 38 pixels off their line.
    const QPointF offset = across * (reach + 8);
    DrawReadingArrow(painter, first + offset, last + offset);
}

}  // namespace ui
