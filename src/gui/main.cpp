// fincalc: the calculator's windows.
#include "gui/Gui.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Answered before Qt starts, so they work without a display.
    int opened = 0; // --open FormN: the screen shown beside the home screen
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::puts(
                "usage: fincalc [--help | --version] [--open FormN] [Qt options such as -platform NAME]\n"
                "Opens the home screen of the financial management calculator;\n"
                "with --open FormN, screen N beside it (\"fincalc --open Form2\").\n"
                "The console driver fincalc-cli runs the same screens from a script.");
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::puts("fincalc " FINCALC_VERSION);
            return 0;
        }
        if (!std::strcmp(argv[i], "--open")) {
            const char* name = i + 1 < argc ? argv[++i] : "";
            opened = fincalc::screenNumber(name);
            if (!fincalc::isDeclared(opened)) {
                std::fprintf(stderr, "fincalc: no screen \"%s\" (Form1 to Form%d)\n", name,
                             fincalc::kScreenCount);
                return 2;
            }
        }
    }
    QApplication app(argc, argv);
    fincalc::gui::setUpApplication();
    fincalc::Session session;
    fincalc::gui::Gui gui(session);
    session.start();
    if (opened)
        session.open(opened);
    return QApplication::exec();
}
