/*
 * Lists the classified ads and shows the picked part with its price, postage and total. Selecting
 * a line sends its position to the game through the gate, and refresh brings the list, the
 * selection and the sums back from the game's magazine pages. Since refresh also changes the
 * selection, it silences the list meanwhile, so that only the player's own choice counts as a
 * pick.
 */
#include "ui/economy/classified_ads_panel.h"

#include "economy/classified_ads.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace sprintys::ui {
namespace {

// Newsprint: dark ink on light grey, whatever the rest of the game looks like.
constexpr const char* newsprint = R"(
QFrame#Myyntipalsta { background: #d9d9d4; border: 1px solid #8c8c86; border-radius: 3px; }
QFrame#Myyntipalsta QLabel { color: #1b1b1b; }
QFrame#Myyntipalsta QLabel#Label1 { font-family: "DejaVu Serif"; font-size: 15pt; font-weight: bold; }
QListWidget#Myynti {
    background: #f1f0ea; color: #1b1b1b; border: 1px solid #8c8c86;
    font-family: "DejaVu Serif"; font-size: 11pt;
    selection-background-color: #f4c430; selection-color: #14161a;
}
QListWidget#Myynti::item { padding: 3px 2px; border-bottom: 1px dotted #b5b4ad; }
QListWidget#Myynti::item:selected { background: #f4c430; color: #14161a; }
QListWidget#Myynti::item:hover:!selected { background: #e6e4da; }
QListWidget#Myynti:focus { border: 1px solid #b88a12; }
)";

} // namespace

ClassifiedAdsPanel::ClassifiedAdsPanel(QWidget* magazine, Gate& gate) : QFrame(magazine), gate_(gate) {
    setObjectName("Myyntipalsta");
    setAttribute(Qt::WA_StyledBackground);
    // The rules name the panel and its list by object name, so renaming either one loses its
    // newsprint look.
    setStyleSheet(newsprint);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setVerticalSpacing(6);
    QLabel* title = label("Myytävänä:", this);
    title->setObjectName("Label1");
    layout->addWidget(title, 0, 0, 1, 3);

    ads_ = new QListWidget(this);
    ads_->setObjectName("Myynti");
    ads_->setToolTip("Sprintys Magazinen osien myyntipalstan ilmoitukset");
    ads_->setWordWrap(true);
    ads_->setCursor(handPointer());
    connect(ads_, &QListWidget::itemSelectionChanged, this, [this] {
        const int row = ads_->currentRow();
        // The signal also comes when a selection is cleared, and the current row can outlast the
        // selection. Both tests are needed, or clearing would pick the old ad again.
        if (row >= 0 && ads_->item(row)->isSelected()) {
            // The position in the list serves as the line number, since refresh adds one item for
            // each entry of magazine.ads, in the same order.
            gate_.act([line = static_cast<std::size_t>(row)](Game& g) { pickAd(g, line); });
        }
    });
    layout->addWidget(ads_, 1, 0, 1, 3);
    layout->setRowStretch(1, 1);

    QFont bold = font();
    bold.setBold(true);
    part_ = label({}, this);
    part_->setObjectName("Osa");
    part_->setFont(bold);
    price_ = label({}, this);
    price_->setObjectName("Hinta");
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(part_, 2, 0);
    layout->addWidget(price_, 2, 1);
    layout->addWidget(label("mk", this), 2, 2);

    postage_ = label({}, this);
    postage_->setObjectName("Postimaksu");
    postage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label("Postimaksu :", this), 3, 0, Qt::AlignRight);
    layout->addWidget(postage_, 3, 1);
    layout->addWidget(label("mk", this), 3, 2);

    total_ = label({}, this);
    total_->setObjectName("Yhteensä");
    total_->setFont(bold);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label("Yhteensä :", this), 4, 0, Qt::AlignRight);
    layout->addWidget(total_, 4, 1);
    layout->addWidget(label("mk", this), 4, 2);
    // The first column takes the spare width, which keeps the sums and their units together at the
    // right edge.
    layout->setColumnStretch(0, 1);

    QPushButton* order = button("Command3", "Tilaa osa", this);
    connect(order, &QPushButton::clicked, this, [this] { gate_.act(orderPickedAd); });
    layout->addWidget(order, 5, 0, 1, 3, Qt::AlignRight);
    gate.addView(*this);
}

void ClassifiedAdsPanel::refresh(const Game& game) {
    const MagazinePages& magazine = game.magazine;
    {
        // Without this, filling the list or setting its row would emit itemSelectionChanged and
        // start a new action in the middle of a refresh. The block ends with this scope, before
        // the labels are set.
        const QSignalBlocker block(ads_);
        QStringList lines;
        for (const std::size_t row : magazine.ads) {
            lines << toQt(classifiedAd(row).line);
        }
        QStringList shown;
        for (int row = 0; row < ads_->count(); ++row) {
            shown << ads_->item(row)->text();
        }
        // The list is rebuilt only when its texts differ; otherwise the items and the scroll
        // position stay as the player left them.
        if (lines != shown) {
            ads_->clear();
            ads_->addItems(lines);
        }
        if (magazine.selectedLine) {
            ads_->setCurrentRow(static_cast<int>(*magazine.selectedLine));
        } else {
            // Clears the highlight but leaves the list's current row set, which is why the
            // selection handler tests isSelected.
            ads_->clearSelection();
        }
    }
    part_->setText(toQt(magazine.partShown));
    // The price is looked up from the picked ad, while the postage and total are shown as the game
    // has stored them.
    price_->setText(QString::number(pickedAdPrice(magazine)));
    postage_->setText(QString::number(magazine.postage));
    total_->setText(QString::number(magazine.total));
}

} // namespace sprintys::ui
