/*
 * Loads the print module, a shared library, at the first call that needs it, and writes a screen's
 * report as a PDF through it. printModule tries a fixed list of directories and opens the first
 * one that holds the library. It then calls the library's exported factory and caches the
 * PrintModule that comes back, so later calls return that pointer without searching. writePdf
 * checks the screen before loading anything, so a screen without entries or with bad text never
 * maps the library. It then lets the module write into replaceFile's temporary path.
 */
#include "print/PrintModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace fincalc {

PrintModule* printModule(std::string& problem) {
#ifdef FINCALC_PRINT_MODULE
    // Only a success is cached: after a failure this stays null, and the next call searches again.
    static PrintModule* module = nullptr;
    if (module)
        return module;
    // Where FINCALC_PRINT_MODULE_DIR says (the tests, beside the build tree's programs), beside the
    // program in the build tree, then where the program is installed: under the program's own
    // prefix when the installed tree has been moved, else where it was installed.
    std::error_code ignored;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const char* chosen = std::getenv("FINCALC_PRINT_MODULE_DIR");
    // With the variable unset, the first place repeats the program's directory. The first place
    // that holds the file ends the search, even when loading it then fails.
    for (const std::filesystem::path& place : {chosen ? std::filesystem::path(chosen) : program, program,
                                               program / ".." / FINCALC_PRINT_INSTALL_LIBDIR / "fincalc",
                                               std::filesystem::path(FINCALC_PRINT_INSTALL_DIR)}) {
        const std::filesystem::path file = place / FINCALC_PRINT_MODULE;
        if (!std::filesystem::exists(file, ignored))
            continue;
        // Kept loaded until the program ends.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto make =
            library ? reinterpret_cast<PrintModule* (*)()>(dlsym(library, "fincalc_print_module")) : nullptr;
        // make is null both when dlopen failed and when the symbol is missing; dlerror gives the
        // message of whichever call failed.
        if (!make) {
            problem = std::string("the print module cannot be loaded: ") + dlerror();
            return nullptr;
        }
        return module = make();
    }
    problem = "the print module " FINCALC_PRINT_MODULE " is not installed";
    return nullptr;
#else
    problem = "this program was built without Qt, which writes PDF files";
    return nullptr;
#endif
}

std::optional<FileError> writePdf(const Screen& screen, const Report& report,
                                  const std::filesystem::path& path) {
    if (!keepsEntries(screen.design))
        return FileError{FileError::Kind::NoEntries};
    if (auto error = checkText(screen))
        return error;
    std::string problem;
    PrintModule* module = printModule(problem);
    if (!module)
        return FileError{FileError::Kind::CannotWrite, problem};
    return replaceFile(path, [&](const std::filesystem::path& temporary) -> std::optional<std::string> {
        std::string failed = module->writePdf(report, temporary.string());
        std::error_code code;
        // A writer that reports success but leaves an empty file still counts as failing. If the
        // size cannot be read, file_size gives a nonzero value and this check passes.
        if (failed.empty() && std::filesystem::file_size(temporary, code) == 0)
            failed = "the PDF writer wrote nothing";
        return failed.empty() ? std::nullopt : std::optional<std::string>(failed);
    });
}

} // namespace fincalc
