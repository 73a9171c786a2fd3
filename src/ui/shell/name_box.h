#pragma once

#include "shell/team_name.h"

#include <QLineEdit>

namespace sprintys::ui {

/// A box for the team's name that tells, with each edit, which of its letters the edit put in: those from
/// where its selection or its cursor stood before the key, the paste or the drop (or from the first letter
/// that an input method's commit replaces), up to where its cursor stands after it.
class NameBox final : public QLineEdit {
public:
    NameBox(const QString& name, QWidget* parent);

    /// The box's text as an edit has just left it.
    TypedName edited(const QString& text) const;

protected:
    bool event(QEvent* event) override;

private:
    int editFrom_ = 0; // in the text's units
};

} // namespace sprintys::ui
