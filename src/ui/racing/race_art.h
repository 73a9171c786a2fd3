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
/// once; one that a worker is drawing is waited for. Each is kept for the size of the page that it was last
/// named or asked for: the first paint at another size lets go of what was kept for the others. A picture let
/// go before a worker has begun it is never drawn; one being drawn is finished and thrown away.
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

    /// One paint of the page, at its size in device pixels, from its start to its end. The first at a size
    /// lets go, as it ends, of whatever was kept for another.
    class Paint {
    public:
        Paint(RaceArt& art, QSize page);
        Paint(const Paint&) = delete;
        Paint& operator=(const Paint&) = delete;
        ~Paint();

    private:
        RaceArt& art_;
        QSize page_;
    };

    RaceArt();
    RaceArt(const RaceArt&) = delete;
    RaceArt& operator=(const RaceArt&) = delete;
    /// Drops the pictures that no worker has begun, and waits for those being drawn.
    ~RaceArt();

    /// What the next race can show on a page of this size, in device pixels: these are kept, the missing ones
    /// drawn on worker threads, the others let go.
    void drawAhead(QSize page, const std::vector<Piece>& pieces);

    /// Whether all that the last `drawAhead` named is still kept, which a paint at another size undoes.
    bool keepsWhatWasDrawnAhead() const { return aheadKept_; }

    /// The piece's picture, drawn or waited for if need be, for the page of the paint under way. It stays
    /// where it is until that paint ends, and then until the next `drawAhead`, `letGoOfUnpacked` or paint at
    /// another size.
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

    /// A kept picture: its size in pixels, and the room it takes unpacked and packed, in bytes.
    struct Held {
        QSize size;
        qsizetype unpacked = 0;
        qsizetype packed = 0;
    };
    /// Every picture kept, by its key, once the workers have drawn it.
    std::map<QString, Held> held() const;

private:
    struct Drawn {
        QImage picture; // null while packed
        QByteArray packed;
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        qreal ratio = 1;
    };

    /// Whether the picture has been begun, by a worker or by the main thread that took it over. Its jobs hold
    /// it weakly: once the picture is let go, they find it gone and do nothing.
    using Begun = std::shared_ptr<std::atomic<bool>>;

    struct Kept {
        std::shared_future<Drawn> drawn;
        Begun begun;
        QSize page; // the one that it was last named or asked for
    };

    static Drawn asDrawn(QImage picture);
    static Drawn pack(const QImage& picture);
    /// Keeps what is drawn for this page; returns the flag of its being begun, for its job.
    std::weak_ptr<std::atomic<bool>> keep(const QString& key, std::shared_future<Drawn> drawn, bool begun,
                                          QSize page);
    /// What was kept for pages of other sizes goes.
    void keepOnlyFor(QSize page);

    QHash<QString, Kept> kept_;
    std::map<QString, QImage> unpacked_; // a picture handed out stays where it is while others are added
    QSize page_;                         // of the paint under way, or the last one
    QSize keptFor_;                      // the page that all that is kept is for
    bool aheadKept_ = false;
    QSize settledPage_;   // the page's size when last asked
    QThreadPool workers_; // last, so that it waits for them before the rest goes
};

} // namespace sprintys::ui
