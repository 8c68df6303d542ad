// SPDX-License-Identifier: MIT
#pragma once

// The photo in the photo dialog, scaled to fit and centred, with the found resistor outlined,
// each found band marked by a label in its colour with its number in reading order and its
// name, and an arrow beside the resistor from the first band to the last. The photo is decoded
// off the GUI thread, and only a file the photo reader would read (PhotoViewFile.h); until
// then, or where it is not decoded, the marks lie on an empty frame. Nothing waits for a
// decoding: a new photo forgets the one before, and the view goes without waiting.

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

#include "ui/photo/PhotoReadout.h"
#include "ui/widgets/OffThread.h"

class QPainter;
class QTransform;

namespace ui {

class PhotoView : public QWidget {
    Q_OBJECT

  public:
    explicit PhotoView(QWidget* parent);
    // Never waits for a decoding still running.
    ~PhotoView() override;

    // Starts decoding the photo to show, at no more than the screen needs. The outline and
    // the marks go.
    void load(const QString& path);
    // Outlines the resistor and marks the bands, in the coordinates of a photo of `size`
    // (empty: the photo's own).
    void mark(QSize size, const QPolygonF& body, const QList<BandMark>& marks);

    bool hasPhoto() const { return !photo_.isNull(); }
    // The photo as decoded, and the frame the outline and the marks are in.
    const QImage& photo() const { return photo_; }
    QSizeF frame() const { return markedSize_.isEmpty() ? QSizeF(fullSize_) : QSizeF(markedSize_); }
    const QPolygonF& body() const { return body_; }
    const QList<BandMark>& marks() const { return marks_; }
    QSize sizeHint() const override { return {400, 300}; }

  signals:
    // The photo, the outline or the marks changed.
    void changed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Decoded {
        QImage photo;
        QSize fullSize;  // the photo's size in the file, upright
    };
    static Decoded Decode(const QString& path);
    // Starts decoding the photo a load left waiting, unless enough decodings run.
    void decodeWaiting();
    void describe();
    // `body` in the view's coordinates, `toView` from the photo's.
    void drawArrow(QPainter& painter, const QPolygonF& body, const QTransform& toView);

    OffThread decodings_;
    std::optional<QString> waiting_;  // the last load's photo, while no decoding took it
    int generation_ = 0;              // of the last load; an older decoding's photo is dropped
    QImage photo_;
    QSize fullSize_;
    QSize markedSize_;  // the reader's size of the photo; empty: the photo's own
    QPolygonF body_;
    QList<BandMark> marks_;
};

}  // namespace ui
