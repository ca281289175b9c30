#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

// The wizard's page and its rules: whether Continue is allowed, where Back and Continue lead. It
// reads the other rooms only through what its owner gives it, and changes nothing but the page.
class Wizard : public QObject {
    Q_OBJECT
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY rulesChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY rulesChanged)

public:
    enum class Page { welcome, requirements, game, options, install, finish };
    Q_ENUM(Page)

    // In the order Continue leads through them.
    static QList<Page> allPages();
    // Its place in that order, from 0.
    static int position(Page page) { return static_cast<int>(allPages().indexOf(page)); }

    // What the rules read of the rest of the model.
    struct Facts {
        std::function<bool()> requirementsMet;
        std::function<bool()> gameIsReady;  // verified, found and the supported version
        std::function<bool()> running;
    };

    explicit Wizard(Facts facts, QObject* parent = nullptr);

    Page page() const { return m_page; }
    void setPage(Page page);

    bool canContinue() const;
    // Where Back leads from this page; none where there is no Back.
    std::optional<Page> backPage() const;
    bool canGoBack() const { return backPage().has_value(); }

    // Each tests its rule again: a click may come before a view has caught up.
    void goBack();
    void goOn();

signals:
    void pageChanged();
    // Something the rules read may have changed.
    void rulesChanged();

private:
    Facts m_facts;
    Page m_page = Page::welcome;
};
