// The help: a page per screen (F1), the glossary of every definition and formula with a search,
// the keyboard shortcuts and the About box. Made when first asked for.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace fincalc::gui {

class Gui;

class Help : public QObject {
public:
    explicit Help(Gui& gui);
    ~Help() override;

    // The help window showing the page of a screen, beside it.
    void showScreen(int screen);
    // The glossary window, its search box holding `filter`.
    void showGlossary(const QString& filter = {});
    void showShortcuts();
    void showAbout(QWidget* parent);

    QWidget* helpWindow() const { return page_; }
    QWidget* glossaryWindow() const { return glossary_; }

    // The page's HTML, for a screen or for the shortcuts.
    static QString screenPage(int screen);
    static QString shortcutsPage();
    static QString aboutText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(const QString& html, const QWidget* opener);
    QWidget* makeWindow(const char* name, const QString& title);

    Gui& gui_;
    QWidget* page_ = nullptr;
    QWidget* glossary_ = nullptr;
};

} // namespace fincalc::gui
