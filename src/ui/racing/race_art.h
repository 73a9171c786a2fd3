#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <future>
#include <map>
#include <vector>

namespace sprintys::ui {

/// The pictures of a race screen, each drawn at the size it is shown in device pixels and kept from race to
/// race. While the screen is out of sight it names what its next race can show: what is not drawn yet is then
/// drawn ahead on worker threads, into images (a QImage may be painted on any thread, a QPixmap only on the
/// main one), and what it no longer names is let go. A picture asked for that has not been drawn is drawn at
/// once, or waited for while a worker draws it.
class RaceArt {
public:
    /// Runs on any thread, so it paints only into the image it makes.
    using Draw = std::function<QImage()>;

    struct Piece {
        QString key; // says everything that the pixels depend on
        Draw draw;
        /// A large picture (the size of a page, or a road tile) is kept packed, in a tenth to a half of its
        /// room, and unpacked while the screen shows it.
        bool packed = false;
    };

    RaceArt() = default;
    RaceArt(const RaceArt&) = delete;
    RaceArt& operator=(const RaceArt&) = delete;
    /// Waits for the workers still drawing.
    ~RaceArt();

    /// What the next race can show: these are kept, the missing ones drawn on worker threads, the others
    /// let go.
    void drawAhead(const std::vector<Piece>& pieces);

    /// The piece's picture, drawn or waited for if need be. It stays where it is until the next `drawAhead`
    /// or `letGoOfUnpacked`.
    const QImage& picture(const Piece& piece);

    /// For a screen that goes out of sight: the unpacked pictures go, their packed ones stay.
    void letGoOfUnpacked() { unpacked_.clear(); }

private:
    struct Drawn {
        QImage picture; // null while packed
        QByteArray packed;
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        qreal ratio = 1;
    };

    static Drawn drawPiece(const Piece& piece, bool pack);
    void forgetFinished();

    QHash<QString, std::shared_future<Drawn>> kept_;
    std::map<QString, QImage> unpacked_; // a picture handed out stays where it is while others are added
    std::vector<std::shared_future<Drawn>> working_; // every worker's, even of a piece let go meanwhile
};

} // namespace sprintys::ui
