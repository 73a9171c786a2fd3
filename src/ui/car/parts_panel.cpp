/*
 * Lays out the parts panel in three columns, fitted parts, catalogue lists and spares, with the
 * current pick and its buttons below. Clicks and picks change no part data here: each goes to the
 * gate as an action on Game, carrying a PartKind, a row number or nothing more. The way back is
 * refresh, which rewrites the widgets from the car and the parts form, touching captions and list
 * rows only where they differ. Rows travel as plain indexes, so the lists must keep the order in
 * which refresh wrote them.
 */
#include "ui/car/parts_panel.h"

#include "car/fitting.h"
#include "car/magazine_items.h"
#include "car/part_lists.h"
#include "car/part_slots.h"
#include "car/part_trade.h"
#include "ui/list_picks.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/shell/main_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

namespace sprintys::ui {
namespace {

constexpr const char* look = R"(
QPushButton[role="slot"] {
    text-align: left; padding: 4px 10px; border-radius: 4px; border: 1px solid #0b0d0f;
    color: #ece8dc; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a4149, stop:1 #23282e);
}
QPushButton[role="slot"][empty="true"] { border: 1px dashed #4a525b; background: #16191d; }
QPushButton[role="slot"]:hover { border: 1px solid #f4c430; }
QPushButton[role="slot"]:focus { border: 2px solid #f4c430; }
QComboBox {
    padding: 3px 8px; border: 1px solid #0b0d0f; border-radius: 4px; color: #ece8dc; background: #111316;
}
QComboBox:focus { border: 1px solid #f4c430; } /* not on hover: a list's popup leaves that behind */
QComboBox:disabled { color: #5c6167; background: #1e2125; border-color: #23262a; }
QComboBox QAbstractItemView {
    background: #111316; color: #ece8dc; selection-background-color: #f4c430; selection-color: #14161a;
}
QCheckBox { color: #ece8dc; spacing: 8px; }
QCheckBox:focus { color: #f4c430; }
QLabel#text2 { color: #ece8dc; font-weight: bold; font-size: 12pt; }
)";

/// The heading across the panel, its words standing over the three columns that they name, the dashes
/// between them. The label's text stays as it is written.
class ColumnHeading final : public QLabel {
public:
    ColumnHeading(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        setProperty("role", "heading");
        setMinimumHeight(fontMetrics().height() + 8);
    }

    /// A widget of each column, left to right.
    void alignOver(std::vector<QWidget*> columns) { columns_ = std::move(columns); }

protected:
    // Splits the text at its dashes and centres each piece over the column with the same index. If
    // the number of pieces and columns differs, as it does before alignOver has been called, the
    // label paints itself in the ordinary way. Another dash in the text would therefore switch the
    // alignment off.
    void paintEvent(QPaintEvent* event) override {
        const QStringList words = text().split('-');
        if (words.size() != static_cast<qsizetype>(columns_.size())) {
            return QLabel::paintEvent(event);
        }
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.setFont(font());
        std::vector<QRect> spans;
        for (const QWidget* column : columns_) {
            const QRect placed = column->geometry();
            // A column's geometry is in its parent's coordinates, so mapFromParent is right only
            // while the heading and the columns share one parent. Reading it at each paint follows
            // the widths that the layout has given.
            spans.emplace_back(mapFromParent(placed.topLeft()).x(), 0, placed.width(), height());
        }
        for (std::size_t index = 0; index < spans.size(); ++index) {
            painter.drawText(spans[index], Qt::AlignCenter, words[static_cast<qsizetype>(index)].trimmed());
            if (index + 1 < spans.size()) {
                // The dash is centred in a 20 pixel box midway between two columns. With a first
                // column 230 wide and a spacing of 16, the spans meet at 229 and 246, so gap is
                // 237 and the box starts at 227.
                const int gap = (spans[index].right() + spans[index + 1].left()) / 2;
                painter.drawText(QRect(gap - 10, 0, 20, height()), Qt::AlignCenter, "-");
            }
        }
    }

private:
    std::vector<QWidget*> columns_;
};

// The list's placeholder text doubles as its tooltip, so the wording can still be read once a
// picked part has taken the placeholder's place.
QString listTooltip(PartKind kind) {
    return toQt(partSlot(kind).placeholder);
}

QStringList namesOf(const PartNames& names) {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) {
        shown << toQt(name);
    }
    return shown;
}

void setCaption(QPushButton* button, const std::string& name) {
    const QString caption = plainCaption(toQt(name));
    if (button->text() != caption) {
        button->setText(caption);
        button->setProperty("empty", name.empty());
        // A style sheet rule that tests a property is not applied again when the property changes.
        // Unpolishing and polishing makes the [empty="true"] rule take or lose effect at once; it
        // is done only on a new caption because it restyles the button.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

} // namespace

PartsPanel::PartsPanel(MainPage& page, Gate& gate) : Panel("tekniikka", "Tekniikka", &page), gate_(gate) {
    setStyleSheet(look);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(22, 16, 22, 16);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(4);
    auto* header = new ColumnHeading("         Autossa     -    Myytävänä     -    Omat osat tallissa", this);
    header->setObjectName("Label1");
    layout->addWidget(header, 0, 0, 1, 3);
    makeSlotsAndLists(layout);
    // Must follow makeSlotsAndLists, which creates these three widgets. The engine row stands for
    // its whole column, since every slot and list shares its column's width.
    header->alignOver({slots_[PartKind::Engine], lists_[PartKind::Engine], spares_});
    layout->addWidget(makePickAndButtons(), 16, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    page.addPanel(Window::PartsPanel, *this);
    gate.addView(*this);
}

void PartsPanel::makeSlotsAndLists(QGridLayout* layout) {
    // The slots first and then the lists, so that Tab runs down each column.
    for (const PartKind kind : allOf<PartKind>()) {
        const PartSlot& slot = partSlot(kind);
        QPushButton* fitted = button(toQt(slot.label), {}, this);
        fitted->setProperty("role", "slot");
        // Matches the blank caption the button starts with. If the first refresh finds no part,
        // setCaption sees no difference and leaves this value in force.
        fitted->setProperty("empty", true);
        fitted->setToolTip(toQt(slot.tooltip));
        fitted->setMinimumWidth(230);
        connect(fitted, &QPushButton::clicked, this,
                [this, kind] { gate_.act([kind](Game& g) { removePart(g, kind); }); });
        slots_[kind] = fitted;
        // Row 0 holds the heading, so index 0 goes to row 1 and the thirteenth slot to row 13. The
        // stereo button follows in row 14, and the spares list spans rows 1 to 14 beside them.
        layout->addWidget(fitted, 1 + static_cast<int>(indexOf(kind)), 0);
    }
    hiFi_ = button("Stereot", {}, this);
    hiFi_->setProperty("role", "slot");
    hiFi_->setToolTip("Irroita auto hifi laitteesi?");
    connect(hiFi_, &QPushButton::clicked, this, [this] { gate_.act(removeHiFi); });
    layout->addWidget(hiFi_, 14, 0);

    for (const PartKind kind : allOf<PartKind>()) {
        const PartSlot& slot = partSlot(kind);
        auto* list = new QComboBox(this);
        list->setObjectName(toQt(slot.list));
        list->setPlaceholderText(toQt(slot.placeholder));
        list->setToolTip(listTooltip(kind));
        list->setMinimumWidth(240);
        list->setMaxVisibleItems(18);
        list->setCursor(handPointer());
        // The activated signal comes from the player's choice and not from setCurrentIndex, and it
        // comes even when the same row is chosen again, so a part can be picked twice running.
        connect(list, &QComboBox::activated, this, [this, kind](int row) {
            gate_.act([kind, row](Game& g) { pickFromCatalogue(g, kind, static_cast<std::size_t>(row)); });
        });
        lists_[kind] = list;
        layout->addWidget(list, 1 + static_cast<int>(indexOf(kind)), 1);
    }
    QWidget* spares = makeSpares();
    layout->addWidget(spares, 1, 2, 14, 1);
}

QWidget* PartsPanel::makeSpares() {
    spares_ = new QListWidget(this);
    spares_->setObjectName("osat");
    spares_->setToolTip("Omat osat tallissa");
    spares_->setMinimumWidth(240);
    whenPicked(spares_, [this](int row) {
        gate_.act([row](Game& g) { selectSpare(g, static_cast<std::size_t>(row)); });
    });
    return spares_;
}

QWidget* PartsPanel::makePickAndButtons() {
    auto* box = new QFrame(this);
    box->setObjectName("valinta");
    // The name in the selector confines the border to this frame. QLabel derives from QFrame, so a
    // plain QFrame rule would draw the line above the labels inside as well.
    box->setStyleSheet("QFrame#valinta { border-top: 1px solid #4a525b; }");
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setHorizontalSpacing(12);

    pickName_ = label({}, box);
    pickName_->setObjectName("text2");
    pickName_->setMinimumWidth(260);
    pickPrice_ = label("0", box, "money");
    pickPrice_->setObjectName("hinta");
    pickPrice_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pickPrice_->setMinimumWidth(90);
    layout->addWidget(pickName_, 0, 0);
    layout->addWidget(pickPrice_, 0, 1);
    layout->addWidget(label("mk", box, "status"), 0, 2);

    autoInstall_ = new QCheckBox("Autom. asennus ja irrotus", box);
    autoInstall_->setObjectName("automaatti");
    autoInstall_->setToolTip("Asentaa osat suoraan oston yhteydessä.");
    autoInstall_->setCursor(handPointer());
    // This box does tick itself on a click, and the new state is sent on. Refresh then writes back
    // whatever the form holds; setChecked does not emit clicked, so that cannot loop.
    connect(autoInstall_, &QCheckBox::clicked, this,
            [this](bool ticked) { gate_.act([ticked](Game& g) { setAutoInstall(g, ticked); }); });
    layout->addWidget(autoInstall_, 0, 3, Qt::AlignRight);
    layout->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    // Creates a button, wires it to its action and returns it, so that the caller can go on to
    // adjust it. The action is stored in the connection and passed on at each click without being
    // used up.
    const auto add = [this, box, buttons](const char* name, const char* caption, Gate::Action action) {
        QPushButton* pressed = button(name, caption, box);
        pressed->setMinimumWidth(120);
        connect(pressed, &QPushButton::clicked, this,
                [this, action = std::move(action)] { gate_.act(action); });
        buttons->addWidget(pressed);
        return pressed;
    };
    add("Command10", "Osta", buyPickedPart)->setDefault(true);
    add("Command28", "Asenna osa", fitSelectedSpare);
    add("Command25", "Myy", sellSelectedSpare);
    buttons->addStretch();
    leavesWithEscape(add("Command9", "Sulje", closePartsPanel));
    layout->addLayout(buttons, 1, 0, 1, 4);
    return box;
}

void PartsPanel::refresh(const Game& game) {
    if (!isVisible() && !game.screen.isShown(Window::PartsPanel)) {
        return;
    }
    const PlayerCar& car = game.career.car;
    const PartsForm& form = game.partsForm;
    for (const PartKind kind : allOf<PartKind>()) {
        setCaption(slots_[kind], car.parts[kind]);

        QComboBox* list = lists_[kind];
        // Refilling the list and setting its row would emit change signals, although the player
        // has chosen nothing.
        const QSignalBlocker block(list);
        const QStringList names = namesOf(catalogueList(game, kind));
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) {
            shown << list->itemText(row);
        }
        // The rows are rebuilt only if a name or the order has changed; otherwise the existing
        // items stay untouched.
        if (shown != names) {
            list->clear();
            list->addItems(names);
        }
        const std::string& picked = form.listText[kind];
        // Row -1 brings up the placeholder. It results from an empty pick and also from a name
        // that is no longer in the list, for which findText returns -1. If a name occurs twice,
        // the first row is shown.
        list->setCurrentIndex(picked.empty() ? -1 : list->findText(toQt(picked), Qt::MatchExactly));
        list->setEnabled(isOnSale(game, kind));
    }
    // Replaces the fixed tooltip given to this slot at creation, since the wear text depends on
    // the car's present state.
    slots_[PartKind::Tyres]->setToolTip(toQt(tyreWearText(car)));
    hiFi_->setVisible(car.accessories.hiFi);
    setCaption(hiFi_, car.accessories.hiFi ? std::string(hiFiName) : std::string());

    const std::string* spare = selectedSpare(game);
    // The optional index is dereferenced only when selectedSpare has returned a name; otherwise -1
    // leaves no row selected.
    showRows(spares_, namesOf(car.spares), spare ? static_cast<int>(*form.selectedSpare) : -1);

    pickName_->setText(toQt(form.pick.name));
    pickPrice_->setText(QString::number(form.pick.price));
    const QSignalBlocker block(autoInstall_);
    autoInstall_->setChecked(form.autoInstall);
}

} // namespace sprintys::ui
