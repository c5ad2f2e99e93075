// fincalc-cli [--echo] [SCRIPT]: the program without a display, driven by a script.
#include "cli/Driver.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Printed on --help, and after an unknown argument on standard error.
constexpr std::string_view kUsage =
    "usage: fincalc-cli [--echo] [--workspace [DIR]] [SCRIPT]\n"
    "       fincalc-cli --help | --version\n"
    "Runs the calculator without a display. Reads SCRIPT (standard input when it is absent or -),\n"
    "one command a line, and prints one event a line. Every run starts afresh unless --workspace is\n"
    "given. The commands:\n"
    "  open FormN, close FormN, menu ITEM       show a screen, close it, pick a menu-bar item\n"
    "  type FormN.TextK TEXT, click FormN.NAME  type into a field, click a control\n"
    "  read FormN.TextK, dump FormN             print a field's text, or a screen's fields and output\n"
    "  save FormN PATH, load FormN PATH         keep a screen's entries in a CSV file, open one again\n"
    "  export FormN PATH                        write a screen as an .xlsx workbook\n"
    "  import Form171 PATH                      read a statement file (.csv or .xlsx) into the analysis\n"
    "  chart FormN                              print the chart of a screen that has one\n"
    "  history, history clear                   print every recorded press, or forget them\n"
    "  --echo     print each command, as '>' TAB COMMAND, before its events\n"
    "  --workspace [DIR]\n"
    "             bring back the screens kept in DIR (an existing folder; by default the windows'\n"
    "             workspace, $XDG_DATA_HOME/fincalc) and keep every change there\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "The exit status is 1 when any command could not be carried out, 2 for a bad command line, a\n"
    "script that cannot be read or output that cannot be written.\n";

// Returns 2 so that callers can pass the result straight back as the exit status.
int failed(const std::string& why) {
    std::cerr << "fincalc-cli: " << why << '\n';
    return 2;
}

// Output that could not be written fails the run, whatever it did.
int flushed(int status) {
    // A failed flush replaces any status with 2, using errno for the reason.
    return std::cout.flush() ? status
                             : failed(std::string("cannot write the output: ") + std::strerror(errno));
}

// Runs the script; one that could not be read to its end fails the run too.
int run(fincalc::Driver& driver, std::istream& script, const std::string& name) {
    // Only bad() counts as a read failure; reaching end of file normally does not.
    const int status = driver.run(script);
    if (script.bad())
        return failed("cannot read " + name + ": " + std::strerror(errno));
    return flushed(status);
}

} // namespace

int main(int argc, char** argv) {
    bool echo = false;
    const char* path = nullptr;
    std::optional<std::filesystem::path> workspace;
    // --help and --version win wherever they appear, even after a script. --echo and --workspace
    // are taken only before the script path, and a second --workspace is refused. Any argument
    // after the script is unknown.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return flushed(0);
        }
        if (arg == "--version") {
            std::cout << "fincalc-cli " FINCALC_VERSION "\n";
            return flushed(0);
        }
        if (arg == "--echo" && !path) {
            echo = true;
        } else if (arg == "--workspace" && !workspace && !path) {
            // The folder is the next argument when that is one; a script is a file.
            std::error_code code;
            // The next argument is taken as the folder only when it is an existing folder.
            // Otherwise the default folder is used and that argument is parsed next: "--workspace
            // s.txt" uses the default folder and runs s.txt.
            if (i + 1 < argc && std::filesystem::is_directory(argv[i + 1], code))
                workspace = argv[++i];
            else
                workspace = fincalc::defaultWorkspaceFolder();
            if (workspace->empty()) {
                std::cerr << "fincalc-cli: no workspace folder: neither XDG_DATA_HOME nor HOME is set\n";
                return 2;
            }
        } else if (!path && (arg == "-" || !arg.starts_with("--"))) {
            path = argv[i];
        } else {
            std::cerr << "fincalc-cli: unknown argument " << arg << '\n' << kUsage;
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    std::ifstream script;
    // "-" and no path both mean standard input.
    if (path && std::string_view(path) != "-") {
        std::error_code code;
        // A folder is refused with its own message before any attempt to open it.
        if (std::filesystem::is_directory(path, code))
            return failed(std::string("cannot read ") + path + ": it is a folder, not a script");
        // Binary mode keeps CRs, which Driver::run strips from each line end.
        script.open(path, std::ios::binary);
        if (!script)
            return failed(std::string("cannot read ") + path + ": " + std::strerror(errno));
    }
    // The command line always allows file commands; Refused is left to other callers of Driver.
    fincalc::Driver driver(std::cout, echo, fincalc::Driver::Files::Allowed, workspace);
    return script.is_open() ? run(driver, script, path) : run(driver, std::cin, "standard input");
}
