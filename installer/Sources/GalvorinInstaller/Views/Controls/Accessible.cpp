#include "Views/Controls/Accessible.h"

#include "Icon/IconView.h"
#include "Views/Controls/ElidedLabel.h"
#include "Views/Controls/ProgressBar.h"
#include "Views/Controls/Spinner.h"
#include "Views/Controls/TimeLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

const char* const hiddenProperty = "galvorinAccessibleHidden";
const char* const roleProperty = "galvorinAccessibleRole";
const char* const expandedProperty = "galvorinAccessibleExpanded";
const char* const headingProperty = "galvorinAccessibleHeading";

// A widget of one role. Its tool tip, the whole text of a shortened one, is no description when it
// says the name again: a reader would read it twice.
class Plain : public QAccessibleWidget {
public:
    Plain(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override
    {
        const QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && said == QAccessibleWidget::text(QAccessible::Name))
            return {};
        return said;
    }
};

// A title, named by its text as it is now.
class Heading : public QAccessibleWidget {
public:
    explicit Heading(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

class Hidden : public QAccessibleWidget {
public:
    explicit Hidden(QWidget* widget) : QAccessibleWidget(widget) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

class DisclosureButton : public QAccessibleWidget {
public:
    explicit DisclosureButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const bool expanded = button()->property(expandedProperty).toBool();
        state.expandable = true;
        state.expanded = expanded;
        state.collapsed = !expanded;
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

class Progress : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Progress(ProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    ProgressBar* bar() const { return static_cast<ProgressBar*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return ProgressBar::percentText(bar()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return ProgressBar::percent(bar()->value()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // Answered once, for the object's own class, so that a marked plain widget is found too.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(hiddenProperty).toBool())
        return new Hidden(widget);
    if (auto* label = qobject_cast<QLabel*>(widget); label && widget->property(headingProperty).toBool())
        return new Heading(label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && widget->property(expandedProperty).isValid())
        return new DisclosureButton(button);
    if (auto* bar = qobject_cast<ProgressBar*>(widget))
        return new Progress(bar);
    if (qobject_cast<IconView*>(widget) || qobject_cast<Spinner*>(widget))
        return new Plain(widget, QAccessible::Graphic);
    if (qobject_cast<ElidedLabel*>(widget) || qobject_cast<TimeLabel*>(widget))
        return new Plain(widget, QAccessible::StaticText);
    const QVariant role = widget->property(roleProperty);
    if (role.isValid())
        return new Plain(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// Qt makes a widget's interface as soon as the widget says its name, which may be before it was
// marked; dropped, the next one asked for is the one the mark calls for.
void forgetInterface(QWidget* widget)
{
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

}  // namespace

namespace Accessible {

void install()
{
    // After the application's own factory, so that this one is asked first.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        // Widgets made before now were given the plain interface.
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets)
            forgetInterface(widget);
        return true;
    }();
    Q_UNUSED(installed);
}

void hide(QWidget* widget, bool hidden)
{
    install();
    if (widget->property(hiddenProperty).toBool() == hidden)
        return;
    widget->setProperty(hiddenProperty, hidden);
    forgetInterface(widget);
}

void setHeading(QLabel* title)
{
    install();
    title->setProperty(headingProperty, true);
    forgetInterface(title);
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    install();
    widget->setProperty(roleProperty, static_cast<int>(role));
    forgetInterface(widget);
}

void setExpanded(QAbstractButton* button, bool expanded)
{
    install();
    const QVariant before = button->property(expandedProperty);
    button->setProperty(expandedProperty, expanded);
    if (!before.isValid()) {
        forgetInterface(button);
        return;
    }
    if (before.toBool() == expanded)
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace Accessible
