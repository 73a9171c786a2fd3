/*
 * Builds the loan shark's panel, with one line of terms and one button for each entry of
 * loanOffers, and the debt below. Borrowing and leaving go through the gate; refresh then shows
 * the debt and switches the buttons. The panel joins the page and the gate's views once its
 * widgets exist.
 */
#include "ui/economy/loan_panel.h"

#include "economy/loans.h"
#include "ui/qt_text.h"
#include "ui/shell/main_page.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>

namespace sprintys::ui {

LoanPanel::LoanPanel(MainPage& page, Gate& gate)
    : Panel("Kiskuri", "Lainaa koronkiskurilta rahaa", &page), gate_(gate) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(12);

    auto* shark = new ShownPicture("shell/loan_shark", 400, this);
    layout->addWidget(shark, 0, 0, 1, 3);
    QLabel* title = label("Lainaa koronkiskurilta rahaa", this, "heading");
    title->setObjectName("Label12");
    layout->addWidget(title, 1, 0, 1, 3);

    for (std::size_t index = 0; index < loanOffers.size(); ++index) {
        const LoanOffer& offer = loanOffers[index];
        // Rows 0 and 1 hold the picture and the heading. The offer at index 2 gets row 4, Label15
        // and laina3.
        const int row = 2 + static_cast<int>(index);
        QLabel* terms = label(toQt(loanTerms(offer)), this);
        terms->setObjectName(QStringLiteral("Label%1").arg(13 + index));
        terms->setToolTip(toQt(offer.tooltip));
        terms->setWordWrap(true);
        terms->setMinimumWidth(270);
        layout->addWidget(terms, row, 0, 1, 2);
        QPushButton* take = button(QStringLiteral("laina%1").arg(index + 1), "Lainaa", this);
        // The reference leads to the entry in loanOffers itself, not to a loop copy, so it still
        // holds when the button is clicked.
        connect(take, &QPushButton::clicked, this,
                [this, &offer] { gate_.act([&offer](Game& g) { borrow(g, offer); }); });
        layout->addWidget(take, row, 2, Qt::AlignRight | Qt::AlignVCenter);
        borrow_[index] = take;
    }

    auto* bottom = new QHBoxLayout;
    QLabel* caption = label("Lainasi : ", this, "caption");
    caption->setObjectName("Label16");
    bottom->addWidget(caption);
    debt_ = label({}, this, "money");
    debt_->setObjectName("Laina");
    bottom->addWidget(debt_);
    bottom->addSpacing(4);
    bottom->addWidget(label("mk", this, "status"));
    bottom->addStretch();
    QPushButton* leave = leavesWithEscape(button("Command37", "Poistu", this));
    connect(leave, &QPushButton::clicked, this, [this] { gate_.act(closeLoanPanel); });
    bottom->addWidget(leave);
    // Row 5 is fixed and follows three offers in rows 2 to 4; a fourth would share this row.
    layout->addLayout(bottom, 5, 0, 1, 3);

    page.addPanel(Window::LoanPanel, *this, Qt::AlignTop | Qt::AlignLeft); // under the banknote
    gate.addView(*this);
}

void LoanPanel::refresh(const Game& game) {
    debt_->setText(QString::number(game.loanForm.debtShown));
    // Every entry of borrow_ must have its button by now, as none is checked for null. The test
    // does not look at the offer, so all the buttons go on or off together.
    for (QPushButton* take : borrow_) {
        take->setEnabled(canBorrow(game));
    }
}

} // namespace sprintys::ui
