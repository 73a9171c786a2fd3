#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace sprintys::ui {

/// The pictures of a race screen, each drawn at the size it is shown in device pixels and kept from race to
/// race. While the screen is out of sight it names what its next race can show: what is not drawn yet is then
/// drawn ahead on worker threads, into images (a QImage may be painted on any thread, a QPixmap only on the
/// main one), and what it no longer names is let go. A picture asked for that no worker has begun is drawn at
/// once; one that a worker is drawing is waited for.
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

    RaceArt();
    RaceArt(const RaceArt&) = delete;
    RaceArt& operator=(const RaceArt&) = delete;
    ~RaceArt() = default; // its workers finish first

    /// What the next race can show: these are kept, the missing ones drawn on worker threads, the others
    /// let go.
    void drawAhead(const std::vector<Piece>& pieces);

    /// The piece's picture, drawn or waited for if need be. It stays where it is until the next `drawAhead`
    /// or `letGoOfUnpacked`.
    const QImage& picture(const Piece& piece);

    /// Whether the page that the pictures are for has kept this size since it was last asked: a size still
    /// changing, as while the window is dragged larger, is drawn ahead once it stays.
    bool pageSettled(QSize page) {
        const bool settled = page == settledPage_;
        settledPage_ = page;
        return settled;
    }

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

    struct Kept {
        std::shared_future<Drawn> drawn;
        std::shared_ptr<std::atomic<bool>> begun; // by a worker, or by the main thread that took it over
    };

    static Drawn drawPiece(const Piece& piece, bool pack);

    QHash<QString, Kept> kept_;
    std::map<QString, QImage> unpacked_; // a picture handed out stays where it is while others are added
    QSize settledPage_;                  // the page's size when last asked
    QThreadPool workers_;                // last, so that it waits for them before the rest goes
};

} // namespace sprintys::ui
