// fincalc: the calculator's windows.
#include "gui/Gui.h"
#include "gui/WorkspaceKeeper.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    // Answered before Qt starts, so they work without a display.
    bool fresh = false;
    int opened = 0; // --open FormN: the screen shown beside the home screen
    for (int i = 1; i < argc; ++i) {
        // Options are read from left to right, and --help or --version ends the program at once
        // without starting Qt.
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::puts("usage: fincalc [--help | --version] [--open FormN] [--fresh] [Qt options such as "
                      "-platform NAME]\n"
                      "Opens the home screen of the financial management calculator, with the screens\n"
                      "as they were left (the workspace in $XDG_DATA_HOME/fincalc);\n"
                      "with --open FormN, screen N beside it (\"fincalc --open Form2\").\n"
                      "  --fresh  start with every screen empty; the last workspace is kept aside\n"
                      "The console driver fincalc-cli runs the same screens from a script.");
            return 0;
        }
        if (!std::strcmp(argv[i], "--fresh"))
            fresh = true;
        if (!std::strcmp(argv[i], "--version")) {
            std::puts("fincalc " FINCALC_VERSION);
            return 0;
        }
        if (!std::strcmp(argv[i], "--open")) {
            // A missing name is passed as empty text, and a name that is not a declared screen
            // ends the program with status 2.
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
    fincalc::Workspace workspace(session);
    const std::filesystem::path folder = fincalc::defaultWorkspaceFolder();
    // Used only when no folder was found; otherwise keepIn may set it.
    std::string problem = "HOME is not set";
    const auto keeping =
        folder.empty() ? fincalc::Workspace::Keeping::Unwritable : workspace.keepIn(folder, &problem);
    // Only a workspace this run keeps is set aside, so --fresh never touches one in use or
    // unwritable.
    if (fresh && keeping == fincalc::Workspace::Keeping::Kept)
        workspace.setAsideScreens();
    // Restored after the screens are set aside, so --fresh starts with them empty.
    const fincalc::Workspace::Restored restored = workspace.restore();

    fincalc::gui::Gui gui(session);
    // Created before the session starts and screens open, so its observer sees every Show event.
    fincalc::gui::WorkspaceKeeper keeper(gui, workspace);
    session.start();
    for (const int screen : restored.open)
        session.open(screen);
    // The screen named with --open is opened after the restored ones.
    if (opened)
        session.open(opened);
    keeper.announce(restored, keeping, QString::fromStdString(problem));
    const int status = QApplication::exec();
    // Runs after the event loop ends, so the last changes are written before the workspace is
    // destroyed.
    keeper.finish();
    return status;
}
