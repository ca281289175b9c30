#include "Installer/Wizard.h"

QList<Wizard::Page> Wizard::allPages()
{
    return {Page::welcome, Page::requirements, Page::game, Page::options, Page::install, Page::finish};
}

Wizard::Wizard(Facts facts, QObject* parent) : QObject(parent), m_facts(std::move(facts))
{
}

void Wizard::setPage(Page page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
    emit rulesChanged();
}

bool Wizard::canContinue() const
{
    switch (m_page) {
    case Page::welcome: return true;
    case Page::requirements: return m_facts.requirementsMet();
    case Page::game: return m_facts.gameIsReady();
    default: return false;
    }
}

std::optional<Wizard::Page> Wizard::backPage() const
{
    switch (m_page) {
    case Page::welcome:
    case Page::finish: return std::nullopt;
    case Page::install:
        if (m_facts.running())
            return std::nullopt;
        return Page::options;
    case Page::requirements:
    case Page::game:
    case Page::options: return allPages().value(position(m_page) - 1);
    }
    return std::nullopt;
}

void Wizard::goBack()
{
    if (const auto page = backPage())
        setPage(*page);
}

void Wizard::goOn()
{
    if (!canContinue())
        return;
    const QList<Page> pages = allPages();
    if (position(m_page) + 1 < pages.size())
        setPage(pages[position(m_page) + 1]);
}
