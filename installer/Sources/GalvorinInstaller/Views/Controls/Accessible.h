#pragma once

#include <QAccessible>

class QAbstractButton;
class QWidget;

// What a screen reader is told about the drawn controls: symbols are images named by what they
// mean, the spinner too; the progress bar is a progress bar with its value; the one-line texts are
// static texts; a disclosure is a button that is expanded or collapsed.
namespace Accessible {

// Puts the interfaces in place, once; every control that needs them calls it.
void install();

// A widget a screen reader passes by: a picture that only decorates the text beside it.
void hide(QWidget* widget);
// The widget's role, for a plain widget that stands for one thing (a group, a text).
void setRole(QWidget* widget, QAccessible::Role role);
// A button that opens and closes a section; tells a screen reader when that changes.
void setExpanded(QAbstractButton* button, bool expanded);

}  // namespace Accessible
