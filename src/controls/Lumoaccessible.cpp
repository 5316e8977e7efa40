/*
 * Answers a screen reader's questions about controls that paint themselves, and turns its requests
 * into the controls' own clicks and value changes. Qt hands a control's class name to the factory,
 * which makes the matching interface; that interface keeps no copy of the control's state but
 * reads it from the widget at each question. The controls share a base that decides the name, and
 * sliders and pictures add Qt's value interface to it. A list also hands out child interfaces for
 * its items, each tied to a place in the list and not to a text.
 */
#include "controls/Lumoaccessible.h"

#include "controls/Lumolist.h"
#include "controls/Lumopanel.h"
#include "controls/Lumoslider.h"
#include "controls/TImage.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QString LumoAccessibleName(const QWidget *Control, const QString &Fallback)
{
    // "Hint" is the control's fly-by hint as the settings gave it, in plain
    // text; the tooltip may hold it escaped as HTML.
    const QString Hint = Control->property("Hint").toString().simplified();
    // simplified() has joined the lines and trimmed the ends, so a hint of nothing but spaces
    // counts as none and the next source is tried.
    if (!Hint.isEmpty())
        return Hint;
    if (!Control->accessibleName().isEmpty())
        return Control->accessibleName();
    return Fallback;
}

namespace {

// The name as above; no description, since the hint is the name already.
class LumoWidgetAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text Kind) const override
    {
        switch (Kind) {
        case QAccessible::Name: return LumoAccessibleName(widget(), FallbackName());
        // The base class falls back on the tooltip when no description is set, which would have
        // the hint read twice.
        case QAccessible::Description: return widget()->accessibleDescription();
        default: return QAccessibleWidget::text(Kind);
        }
    }

protected:
    // Empty here, so a control with neither hint nor accessible name stays unnamed unless its
    // interface overrides this.
    virtual QString FallbackName() const { return QString(); }
};

class PanelAccessible : public LumoWidgetAccessible
{
public:
    explicit PanelAccessible(TLumoPanel *Panel) : LumoWidgetAccessible(Panel, QAccessible::Button) {}

    // The role given to the base constructor is fixed, while the panel's own may be set later, so
    // it is asked anew each time.
    QAccessible::Role role() const override
    {
        return Panel()->AccessibleRole() == TLumoPanelRole::ComboBox ? QAccessible::ComboBox : QAccessible::Button;
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value && Panel()->AccessibleRole() == TLumoPanelRole::ComboBox)
            return Panel()->ValueText();
        return LumoWidgetAccessible::text(Kind);
    }

    QAccessible::State state() const override
    {
        // The base supplies the common flags, such as disabled and focused; the panel's kind only
        // adds to them.
        QAccessible::State State = LumoWidgetAccessible::state();
        switch (Panel()->AccessibleRole()) {
        case TLumoPanelRole::Button: break;
        case TLumoPanelRole::CheckButton:
            State.checkable = true;
            State.checked = Panel()->Checked();
            break;
        case TLumoPanelRole::ComboBox: State.hasPopup = true; break;
        }
        return State;
    }

    QStringList actionNames() const override
    {
        QStringList Names;
        switch (Panel()->AccessibleRole()) {
        case TLumoPanelRole::Button: Names << pressAction(); break;
        case TLumoPanelRole::CheckButton: Names << pressAction() << toggleAction(); break;
        case TLumoPanelRole::ComboBox: Names << showMenuAction() << pressAction(); break;
        }
        // The base's names come last, such as the one that sets the focus; doAction passes those
        // back to the base.
        return Names + LumoWidgetAccessible::actionNames();
    }

    // Every action of the button is its click, as the mouse gives it.
    void doAction(const QString &Action) override
    {
        if (Action != pressAction() && Action != toggleAction() && Action != showMenuAction()) {
            LumoWidgetAccessible::doAction(Action);
            return;
        }
        // A signal emitted directly bypasses the event handling that keeps the mouse from a
        // disabled widget, so the check is made here. The checked state is left alone: whoever
        // handles Click changes it.
        if (Panel()->isEnabled())
            emit Panel()->Click();
    }

protected:
    QString FallbackName() const override { return Panel()->Text(); }

private:
    // The cast holds because the factory makes this interface only for a TLumoPanel; the other
    // interfaces rely on the same rule.
    TLumoPanel *Panel() const { return static_cast<TLumoPanel *>(widget()); }
};

// A slider's value, for the slider interfaces below.
class ValueAccessible : public LumoWidgetAccessible, public QAccessibleValueInterface
{
public:
    using LumoWidgetAccessible::LumoWidgetAccessible;

    void *interface_cast(QAccessible::InterfaceType Type) override
    {
        // The cast must name the interface. The object has several base classes, and a bare
        // pointer to this, returned as void, would lead the caller to the wrong one. Without a
        // value the base answers, so the control does not pass for a slider.
        if (Type == QAccessible::ValueInterface && ShowsValue())
            return static_cast<QAccessibleValueInterface *>(this);
        return LumoWidgetAccessible::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override
    {
        // Going through double serves whole and fractional values alike: 40 reads "40" and 12.5
        // reads "12.5".
        if (Kind == QAccessible::Value && ShowsValue())
            return QString::number(currentValue().toDouble());
        return LumoWidgetAccessible::text(Kind);
    }

protected:
    virtual bool ShowsValue() const { return true; }
};

class SliderAccessible : public ValueAccessible
{
public:
    explicit SliderAccessible(TLumoSlider *Slider) : ValueAccessible(Slider, QAccessible::Slider) {}

    QVariant currentValue() const override { return Slider()->Position(); }
    QVariant maximumValue() const override { return Slider()->MaxPosition(); }
    QVariant minimumValue() const override { return Slider()->MinPosition(); }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant &Value) override
    {
        // A disabled slider ignores the request, as a setter called from code would not be stopped
        // by the widget's state.
        if (Slider()->isEnabled())
            Slider()->SetPosition(Value.toInt());
    }

private:
    TLumoSlider *Slider() const { return static_cast<TLumoSlider *>(widget()); }
};

// A picture is a slider when it shows a value, a readout when it shows a
// text, and a picture otherwise.
class ImageAccessible : public ValueAccessible
{
public:
    explicit ImageAccessible(TImage *Image) : ValueAccessible(Image, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        // A value wins over a text when the picture has both. The role follows the picture's
        // present content, so it can change during the control's life.
        if (ShowsValue())
            return QAccessible::Slider;
        return Image()->AccessibleText().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value && !ShowsValue())
            return Image()->AccessibleText();
        return ValueAccessible::text(Kind);
    }

    QVariant currentValue() const override { return Shown().Value; }
    QVariant maximumValue() const override { return Shown().Maximum; }
    QVariant minimumValue() const override { return Shown().Minimum; }
    QVariant minimumStepSize() const override { return Shown().Step; }
    // Whoever paints the picture decides and shows the new value.
    void setCurrentValue(const QVariant &Value) override
    {
        bool Number = false;
        const double Wanted = Value.toDouble(&Number);
        // A request that is no number is dropped, and one out of range is brought to the nearer
        // end: with a range of 0 to 100, 130 asks for 100. std::clamp needs a Minimum no greater
        // than Maximum.
        if (Number && Image()->isEnabled())
            emit Image()->AccessibleValueRequested(std::clamp(Wanted, Shown().Minimum, Shown().Maximum));
    }

protected:
    bool ShowsValue() const override { return Image()->AccessibleValue().has_value(); }

private:
    TImage *Image() const { return static_cast<TImage *>(widget()); }
    // The default value stands in when the picture shows none, so the readers above never open an
    // empty optional.
    TImageValue Shown() const { return Image()->AccessibleValue().value_or(TImageValue{}); }
};

// One item of a TLumoList; it reads the list afresh on every question.
class ListItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ListItemAccessible(TLumoList *List, int Index) : List(List), Index(Index) {}

    // The list may be destroyed or may shrink while a screen reader still holds this item. The
    // QPointer turns null in the first case and the index falls out of range in the second; if the
    // list grows again, the same interface is valid once more.
    bool isValid() const override { return List && Index < List->Items().size(); }
    // An item is no QObject, so Qt cannot find its interface through one; the list registers it by
    // id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return List ? List->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(List.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Name && isValid() ? List->Items().at(Index) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QSize Cell(List->ItemWidth(), List->ItemHeight());
        // The corner is in the list's coordinates until mapToGlobal: item 3 of a column with cells
        // 20 pixels high starts at y 60. Accessibility rectangles are in screen coordinates.
        const QPoint Corner = List->Horizontal() ? QPoint(Index * Cell.width(), 0) : QPoint(0, Index * Cell.height());
        return QRect(List->mapToGlobal(Corner), Cell);
    }

    QAccessible::State state() const override
    {
        QAccessible::State State;
        if (!isValid()) {
            State.invalid = true;
            return State;
        }
        State.selectable = true;
        State.selected = List->ItemIndex() == Index;
        State.disabled = !List->isEnabled();
        State.invisible = !List->isVisible();
        return State;
    }

    void *interface_cast(QAccessible::InterfaceType Type) override
    {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // Chooses the item as a click on it does.
    void doAction(const QString &Action) override
    {
        // ClickItem moves the selection and emits both Change and Click, so the owner cannot tell
        // this from the mouse.
        if (Action == pressAction() && isValid() && List->isEnabled())
            List->ClickItem(Index);
    }

private:
    QPointer<TLumoList> List;
    int Index;
};

class ListAccessible : public LumoWidgetAccessible
{
public:
    explicit ListAccessible(TLumoList *List) : LumoWidgetAccessible(List, QAccessible::List) {}

    ~ListAccessible() override
    {
        // Registered interfaces live in Qt's cache and do not go with their parent, so each is
        // deleted by its id here.
        for (QAccessible::Id Id : ItemIds)
            QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override { return static_cast<int>(List()->Items().size()); }

    // A place in ItemIds is the index of its item, so gaps are filled in order: asking for item 4
    // when two interfaces exist makes 2, 3 and 4. Interfaces past the end of a shortened list are
    // kept but no longer handed out.
    QAccessibleInterface *child(int Index) const override
    {
        if (Index < 0 || Index >= childCount())
            return nullptr;
        // One interface for each place, made when first asked for and kept
        // until the list goes.
        while (ItemIds.size() <= Index)
            ItemIds << QAccessible::registerAccessibleInterface(
                new ListItemAccessible(List(), static_cast<int>(ItemIds.size())));
        return QAccessible::accessibleInterface(ItemIds.at(Index));
    }

    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        // Only interfaces already made can match, so the search creates none and stops at the
        // shorter of the two lengths.
        for (int Index = 0; Index < childCount() && Index < ItemIds.size(); ++Index) {
            if (QAccessible::accessibleInterface(ItemIds.at(Index)) == Child)
                return Index;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int X, int Y) const override
    {
        // The point comes in screen coordinates. A miss gives index -1, which child() answers with
        // null, and the hit test is the one the mouse uses.
        const QPoint Local = List()->mapFromGlobal(QPoint(X, Y));
        return child(ListHitIndex(Local, List()->size(), QSize(List()->ItemWidth(), List()->ItemHeight()),
                                  List()->Horizontal(), childCount()));
    }

private:
    TLumoList *List() const { return static_cast<TLumoList *>(widget()); }
    // Mutable because child() is const in Qt's interface yet makes the items on demand.
    mutable QList<QAccessible::Id> ItemIds;
};

// Qt calls this with the object's own class name and then with those of its base classes, so a
// class derived from one of these controls is served too. Null lets Qt go on looking.
QAccessibleInterface *LumoAccessibleFactory(const QString &ClassName, QObject *Object)
{
    if (ClassName == QLatin1String("TLumoPanel"))
        return new PanelAccessible(qobject_cast<TLumoPanel *>(Object));
    if (ClassName == QLatin1String("TLumoSlider"))
        return new SliderAccessible(qobject_cast<TLumoSlider *>(Object));
    if (ClassName == QLatin1String("TLumoList"))
        return new ListAccessible(qobject_cast<TLumoList *>(Object));
    if (ClassName == QLatin1String("TImage"))
        return new ImageAccessible(qobject_cast<TImage *>(Object));
    return nullptr;
}

} // namespace

void InstallLumoAccessibility()
{
    // The initialiser of a local static runs once, at the first call, however many controls are
    // built.
    static const bool Installed = [] {
        QAccessible::installFactory(&LumoAccessibleFactory);
        return true;
    }();
    (void)Installed;
}
