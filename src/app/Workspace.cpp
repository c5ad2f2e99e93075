/*
 * Keeps the session's work on disk in a folder locked against a second program: one file per
 * screen whose entries differ from their first state, a list of open windows, and a history of
 * button presses with the screen state each left. As an observer, Workspace marks the window list
 * on Show and Hide and marks a screen on Print, Clear, Write and typing. Each compute-button press
 * adds a history entry, and the first mark after a quiet spell calls onPending. take() copies what
 * is marked and clears the marks, write() turns that copy into files, and retry() marks again what
 * a failed write held; save() does all three in that order. restore() reads the files back at
 * start-up and moves aside any it cannot use.
 */
#include "app/Workspace.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h> // flock: one program at a time keeps the workspace
#include <unistd.h>

namespace fincalc {

namespace fs = std::filesystem;

namespace {

// Each file begins with a kind record and a version. In the history file, a Press record starts
// each entry; every file ends with an End record.
constexpr std::string_view kHistoryKind = "fincalc-history";
constexpr std::string_view kWindowsKind = "fincalc-windows";
constexpr int kWindowsVersion = 1;
constexpr std::string_view kPressRow = "Press";
constexpr std::string_view kOpenRow = "Open";
constexpr std::string_view kEndRow = "End";
// The home screen is never listed as an open window.
constexpr int kHome = 1;

// Seconds since the Unix epoch; history entries store this number.
std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// "20261213-081502", UTC: the suffix of what is moved aside.
std::string stamp() {
    const std::time_t t = static_cast<std::time_t>(now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    // The 32-byte buffer holds the 15-character stamp.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// A name beside `path` that nothing has yet: "<stem>-<what>-<stamp><extension>".
fs::path datedName(const fs::path& path, std::string_view what) {
    // For example, "history.csv" with "damaged" gives "history-damaged-<stamp>.csv".
    const std::string base = path.stem().string() + "-" + std::string(what) + "-" + stamp();
    fs::path candidate = path.parent_path() / (base + path.extension().string());
    // Counts from 2 upward until a name is free, e.g. "history-damaged-<stamp>-2.csv".
    for (int k = 2; fs::exists(candidate); ++k)
        candidate = path.parent_path() / (base + "-" + std::to_string(k) + path.extension().string());
    return candidate;
}

SetAside moveAside(const fs::path& file, FileError why) {
    fs::path keptAs = datedName(file, "damaged");
    std::error_code code;
    fs::rename(file, keptAs, code);
    // A file that cannot be renamed stays in place and is reported with an empty kept name.
    if (code)
        keptAs.clear();
    return {file, keptAs, std::move(why)};
}

// Whether a screen differs from its first state.
bool changedFromFirst(const ScreenDesign& design, const FieldTexts& texts,
                      const std::vector<std::string>& lines) {
    // Any output line counts as a change; otherwise any field whose text differs from its design
    // text does.
    if (!lines.empty())
        return true;
    const std::vector<const Control*> fields = design.fields(); // made anew at each call
    // Relies on every design field having an entry in texts.
    return std::any_of(fields.begin(), fields.end(),
                       [&](const Control* field) { return texts.find(field->name)->second != field->text; });
}

bool changedFromFirst(const Screen& screen) {
    return changedFromFirst(screen.design, screen.texts, screen.lines);
}

// A kept screen's file. Its entries always fit; of a long output, the newest lines that fit with
// them are kept, so that the file can be read back.
std::optional<std::string> keptScreenFile(const Workspace::Snapshot::KeptScreen& kept) {
    ScreenFile file = snapshot(*kept.design, kept.texts, kept.lines);
    std::string bytes = writeScreenFile(file);
    // First estimate: the oldest lines are dropped, each costing its length plus the 10 bytes of
    // "Output,,\r\n". For example, 300 bytes over with oldest lines of 200 and 150 bytes: the
    // first cuts 210, leaving 90, and the second covers the rest, so two lines go.
    if (bytes.size() > kMaxScreenFileBytes) {
        std::size_t over = bytes.size() - kMaxScreenFileBytes;
        std::size_t dropped = 0;
        while (dropped < file.lines.size() && over > 0) {
            over -= std::min(over, file.lines[dropped].size() + std::string_view("Output,,\r\n").size());
            ++dropped;
        }
        file.lines.erase(file.lines.begin(), file.lines.begin() + static_cast<std::ptrdiff_t>(dropped));
        bytes = writeScreenFile(file);
        // The estimate ignores quoting, so single lines are dropped until the file fits.
        while (bytes.size() > kMaxScreenFileBytes && !file.lines.empty()) { // quoting took more room
            file.lines.erase(file.lines.begin());
            bytes = writeScreenFile(file);
        }
    }
    if (!isUtf8Text(bytes) || bytes.size() > kMaxScreenFileBytes)
        return std::nullopt; // bytes a console script typed that no file can hold
    return bytes;
}

FieldTexts textsOf(const ScreenFile& file) {
    FieldTexts texts;
    for (const FieldEntry& field : file.fields)
        texts.emplace(field.name, field.text);
    return texts;
}

std::string writeWindows(const std::vector<int>& open) {
    std::string out;
    appendRecord(out, {std::string(kWindowsKind), std::to_string(kWindowsVersion), ""});
    for (const int screen : open)
        appendRecord(out, {std::string(kOpenRow), "", screenName(screen)});
    appendRecord(out, {std::string(kEndRow), "", ""});
    return out;
}

// Anything other than Open records followed by a final End is malformed, including an End that is
// not the last record.
std::variant<std::vector<int>, FileError> readWindows(std::string_view bytes) {
    RecordReader reader(bytes);
    int version = 0;
    auto header = readHeader(reader, kWindowsKind, kWindowsVersion, version);
    if (auto* error = std::get_if<FileError>(&header))
        return *error;
    std::vector<int> open;
    while (true) {
        auto next = reader.next();
        if (auto* error = std::get_if<FileError>(&next))
            return *error;
        const Record& record = std::get<Record>(next);
        if (record.size() == 3 && record[0] == kEndRow && reader.atEnd())
            return open;
        const int screen = record.size() == 3 && record[0] == kOpenRow ? screenNumber(record[2]) : 0;
        // A screen number of 0 means the record is not a window.
        if (screen == 0)
            return reader.malformed("not a window");
        open.push_back(screen);
    }
}

std::string historyHeader() {
    std::string out;
    appendRecord(out, {std::string(kHistoryKind), std::to_string(History::kVersion), ""});
    return out;
}

std::string historyEnd() {
    std::string out;
    appendRecord(out, {std::string(kEndRow), "", ""});
    return out;
}

std::string writeEntry(const HistoryEntry& entry) {
    std::string out;
    appendRecord(out, {std::string(kPressRow), std::to_string(entry.time), entry.button});
    // The entry's screen records follow its Press record directly; History::read expects this
    // order.
    appendScreenRecords(out, entry.screen);
    return out;
}

} // namespace

fs::path defaultWorkspaceFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME counts only when it is an absolute path.
    if (data && *data == '/')
        return fs::path(data) / "fincalc";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home) / ".local/share/fincalc";
    // With neither variable set, the path is empty.
    return {};
}

std::string buttonCaption(const HistoryEntry& entry) {
    if (const auto design = declareScreen(entry.screen.screen))
        if (const Control* button = design->find(entry.button))
            return button->text;
    // Falls back to the stored name when the screen's design or the button cannot be found.
    return entry.button;
}

std::string localTime(std::int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// ---- the history

void History::add(HistoryEntry entry) {
    // Each entry is written out once, on add; pieces() shares these bytes rather than writing them
    // again.
    auto bytes = std::make_shared<const std::string>(writeEntry(entry));
    bytes_ += bytes->size();
    entries_.push_back({std::move(entry), std::move(bytes)});
    // The oldest entries go while there are too many or too many bytes, but the byte limit never
    // removes the last remaining entry.
    while (entries_.size() > kMaxEntries || (bytes_ > kMaxBytes && entries_.size() > 1)) {
        bytes_ -= entries_.front().bytes->size();
        entries_.pop_front();
    }
}

void History::clear() {
    entries_.clear();
    bytes_ = 0;
}

History::Pieces History::pieces() const {
    Pieces pieces;
    pieces.reserve(entries_.size() + 2);
    // The header and the End record are made fresh for each call; the entries are shared pointers,
    // so they outlive later trimming of the history.
    pieces.push_back(std::make_shared<const std::string>(historyHeader()));
    for (const Kept& kept : entries_)
        pieces.push_back(kept.bytes);
    pieces.push_back(std::make_shared<const std::string>(historyEnd()));
    return pieces;
}

std::string History::join(const Pieces& pieces) {
    std::string out;
    for (const auto& piece : pieces)
        out += *piece;
    return out;
}

std::variant<History, FileError> History::read(std::string_view bytes) {
    // The whole file must be UTF-8 text before any record is read.
    if (!isUtf8Text(bytes))
        return FileError{FileError::Kind::NotText};
    RecordReader reader(bytes);
    int version = 0;
    auto header = readHeader(reader, kHistoryKind, kVersion, version);
    if (auto* error = std::get_if<FileError>(&header))
        return *error;
    History history;
    while (true) {
        auto next = reader.next();
        if (auto* error = std::get_if<FileError>(&next))
            return *error;
        Record& record = std::get<Record>(next);
        if (record.size() == 3 && record[0] == kEndRow && reader.atEnd())
            return history;
        HistoryEntry entry;
        const std::string& time = record.size() == 3 ? record[1] : std::string();
        // A record without three fields yields an empty time, which from_chars rejects. The time
        // must also fill its whole field, so "12x" is malformed.
        const auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), entry.time);
        if (record.size() != 3 || record[0] != kPressRow || ec != std::errc() ||
            end != time.data() + time.size())
            return reader.malformed("not a press");
        entry.button = std::move(record[2]);
        auto screen = readScreenRecords(reader);
        if (auto* error = std::get_if<FileError>(&screen))
            return *error;
        entry.screen = std::move(std::get<ScreenFile>(screen));
        // Entries go through add(), so the entry and byte limits apply to what is read.
        history.add(std::move(entry));
    }
}

// ---- the workspace

Workspace::Workspace(Session& session) : session_(session) { session_.addObserver(this); }

Workspace::~Workspace() {
    session_.removeObserver(this);
    if (lockFd_ >= 0)
        ::close(lockFd_); // gives the lock back
}

std::string Workspace::lock(Keeping& keeping) {
    // Starts as Unwritable, so each early return reports that; the returned text is the reason,
    // empty on success.
    keeping = Keeping::Unwritable;
    std::error_code code;
    fs::create_directories(folder_, code);
    if (code)
        return code.message();
    // O_CLOEXEC keeps child processes from inheriting the descriptor and holding the lock.
    const int fd = ::open((folder_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    // Non-blocking: a lock held by another program fails at once with EWOULDBLOCK, reported as
    // InUse, instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        keeping = reason == EWOULDBLOCK ? Keeping::InUse : Keeping::Unwritable;
        return std::strerror(reason);
    }
    lockFd_ = fd;
    keeping = Keeping::Kept;
    return {};
}

Workspace::Keeping Workspace::keepIn(const fs::path& folder, std::string* reason) {
    folder_ = folder;
    Keeping keeping;
    const std::string why = lock(keeping);
    // Only InUse forgets the folder; other failures keep it, and take() tries the lock again while
    // it holds none.
    if (keeping == Keeping::InUse)
        folder_.clear();
    if (reason)
        *reason = why;
    return keeping;
}

Workspace::Restored Workspace::restore() {
    Restored restored;
    if (!keeping())
        return restored;
    // A missing file is no error. A file that cannot be read or parsed is moved aside and listed
    // in bad.
    const auto readKept = [&](const fs::path& file, std::size_t limit, auto&& parse) {
        std::error_code code;
        if (!fs::exists(file, code))
            return;
        auto bytes = readFileBytes(file, limit);
        if (auto* error = std::get_if<FileError>(&bytes)) {
            restored.bad.push_back(moveAside(file, *error));
            return;
        }
        if (auto error = parse(std::get<std::string>(bytes)))
            restored.bad.push_back(moveAside(file, *error));
    };

    // The history file may be 1 MiB larger than the history keeps.
    readKept(folder_ / "history.csv", History::kMaxBytes + (std::size_t{1} << 20),
             [&](std::string_view bytes) -> std::optional<FileError> {
                 auto read = History::read(bytes);
                 if (auto* error = std::get_if<FileError>(&read))
                     return *error;
                 history_ = std::move(std::get<History>(read));
                 return std::nullopt;
             });
    readKept(screensFolder() / "windows.csv", kMaxScreenFileBytes,
             [&](std::string_view bytes) -> std::optional<FileError> {
                 auto read = readWindows(bytes);
                 if (auto* error = std::get_if<FileError>(&read))
                     return *error;
                 // The home screen and numbers the program lacks are dropped.
                 for (const int screen : std::get<std::vector<int>>(read))
                     if (screen != kHome && session_.exists(screen))
                         restored.open.push_back(screen);
                 return std::nullopt;
             });

    std::vector<fs::path> files;
    for (const fs::path& folder : {folder_, screensFolder()}) {
        std::error_code code;
        for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
            // A write cut short by a crash leaves its temporary file; this program holds the lock,
            // so no other is writing one.
            std::error_code ignored;
            // Leftover temporary files are removed from both folders; the main folder's other
            // files are not read.
            if (it->path().filename().string().find(".csv.tmp-") != std::string::npos)
                fs::remove(it->path(), ignored);
            else if (folder == screensFolder())
                files.push_back(it->path());
        }
    }
    // Screen files are read in name order.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const int number = file.extension() == ".csv" ? screenNumber(file.stem().string()) : 0;
        if (number == 0)
            continue; // windows.csv, and what was moved aside
        readKept(file, kMaxScreenFileBytes, [&](std::string_view bytes) -> std::optional<FileError> {
            auto read = readScreenFile(bytes);
            if (auto* error = std::get_if<FileError>(&read))
                return *error;
            const ScreenFile& kept = std::get<ScreenFile>(read);
            // A file holding another screen's state is moved aside as OtherScreen.
            if (kept.screen != number)
                return FileError{FileError::Kind::OtherScreen, screenName(kept.screen)};
            Screen* screen = session_.catalogue().get(number);
            if (!screen || !keepsEntries(screen->design))
                return FileError{FileError::Kind::NoEntries};
            // A field the screen no longer has is skipped; the rest come back.
            for (const FieldEntry& field : kept.fields)
                if (const auto it = screen->texts.find(field.name); it != screen->texts.end())
                    it->second = field.text;
            screen->lines = kept.lines;
            ++restored.screens;
            return std::nullopt;
        });
    }
    return restored;
}

std::optional<std::string> Workspace::setAsideScreens() {
    if (!keeping())
        return std::nullopt;
    std::error_code code;
    if (!fs::exists(screensFolder(), code))
        return std::nullopt;
    // The whole screens folder is renamed beside itself with an "aside" stamp; a missing folder is
    // no failure.
    fs::rename(screensFolder(), datedName(screensFolder(), "aside"), code);
    return code ? std::optional<std::string>(code.message()) : std::nullopt;
}

// ---- writing

Workspace::Snapshot Workspace::take() {
    // With no workspace, the snapshot keeps an empty folder and write() does nothing.
    Snapshot taken{.folder = folder_};
    if (!keeping())
        return taken;
    // Without a lock, the marks are not cleared and the snapshot carries only the lock problem;
    // retry() then marks everything again.
    if (lockFd_ < 0) {
        Keeping keeping;
        taken.lockProblem = lock(keeping);
        if (keeping == Keeping::InUse) { // another program took the workspace meanwhile: it keeps it now
            folder_.clear();
            taken.folder.clear();
        }
        if (lockFd_ < 0)
            return taken;
    }
    // Copies only: the files are made on the writer's thread.
    for (const int number : changedScreens_)
        if (const Screen* screen = session_.screen(number))
            taken.screens.push_back({&screen->design, screen->texts, screen->lines});
    if (windowsChanged_) {
        std::vector<int> open;
        // Every shown screen except home is listed, whether or not it changed.
        for (int n = kHome + 1; n <= kScreenCount; ++n)
            if (session_.visible(n))
                open.push_back(n);
        taken.windows = writeWindows(open);
    }
    if (historyChanged_)
        taken.history = history_.pieces();
    // Marks are cleared only after copying, so a later change is marked again for the next
    // snapshot.
    changedScreens_.clear();
    windowsChanged_ = historyChanged_ = false;
    return taken;
}

// Reads only the snapshot, never the session. The first failure is reported, and later files are
// still attempted.
std::optional<std::string> Workspace::write(const Snapshot& snapshot) {
    if (snapshot.folder.empty())
        return std::nullopt;
    if (!snapshot.lockProblem.empty())
        return snapshot.lockProblem;
    const fs::path screens = snapshot.folder / "workspace";
    std::error_code code;
    fs::create_directories(screens, code);
    if (code)
        return code.message();
    std::optional<std::string> failure;
    const auto put = [&](const fs::path& file, std::string_view bytes) {
        if (auto error = writeFileBytes(file, bytes); error && !failure)
            failure = error->detail;
    };
    for (const Snapshot::KeptScreen& kept : snapshot.screens) {
        const fs::path file = screens / (screenName(kept.design->number()) + ".csv");
        // A screen back in its first state has its file removed, so restore() will not bring back
        // stale entries; removing a missing file is no error.
        if (!changedFromFirst(*kept.design, kept.texts, kept.lines)) {
            if (fs::remove(file, code); code && !failure)
                failure = code.message();
        } else if (const auto bytes = keptScreenFile(kept)) {
            put(file, *bytes);
        }
    }
    if (snapshot.windows)
        put(screens / "windows.csv", *snapshot.windows);
    if (snapshot.history)
        put(snapshot.folder / "history.csv", History::join(*snapshot.history));
    return failure;
}

void Workspace::retry(const Snapshot& failed) {
    // A failure from another folder, or after keeping stopped, marks nothing.
    if (failed.folder != folder_ || !keeping())
        return;
    const bool wasPending = pending();
    for (const Snapshot::KeptScreen& kept : failed.screens)
        changedScreens_.insert(kept.design->number());
    windowsChanged_ = windowsChanged_ || failed.windows.has_value() || !failed.lockProblem.empty();
    historyChanged_ = historyChanged_ || failed.history.has_value() || !failed.lockProblem.empty();
    // After a lock failure nothing was taken, so every screen with entries is marked again.
    if (!failed.lockProblem.empty()) // nothing was taken: everything is still to write
        for (int n = kHome + 1; n <= kScreenCount; ++n)
            if (const Screen* screen = session_.screen(n); screen && keepsEntries(screen->design))
                changedScreens_.insert(n);
    notePending(wasPending);
}

std::optional<std::string> Workspace::save() {
    // Runs on the calling thread; a failure marks the snapshot's contents again for the next save.
    const Snapshot snapshot = take();
    auto failure = write(snapshot);
    if (failure)
        retry(snapshot);
    return failure;
}

void Workspace::notePending(bool wasPending) {
    // onPending fires only when nothing was pending before and something is now, so a burst of
    // changes calls it once.
    if (!wasPending && pending() && onPending)
        onPending();
}

void Workspace::changed(int screen) {
    if (changedScreens_.contains(screen))
        return; // already to be written
    const Screen* changed = session_.screen(screen);
    // Screens without entries are never written.
    if (!changed || !keepsEntries(changed->design))
        return; // the home screen's search box, the menus
    const bool wasPending = pending();
    changedScreens_.insert(screen);
    notePending(wasPending);
}

void Workspace::changedWindows() {
    const bool wasPending = pending();
    windowsChanged_ = true;
    notePending(wasPending);
}

void Workspace::changedHistory() {
    const bool wasPending = pending();
    historyChanged_ = true;
    notePending(wasPending);
}

// ---- what the user does

void Workspace::clearScreens() {
    // Copies are collected before any screen is reset, so each saved state is taken untouched.
    std::vector<std::tuple<int, FieldTexts, std::vector<std::string>>> kept;
    for (int n = kHome + 1; n <= kScreenCount; ++n) {
        const Screen* screen = session_.screen(n);
        if (screen && keepsEntries(screen->design) && changedFromFirst(*screen))
            kept.emplace_back(n, screen->texts, screen->lines);
    }
    for (const auto& [number, texts, lines] : kept)
        session_.replace(number, {}, {});
    // A second clear replaces what the first would undo, even with an empty list.
    cleared_ = std::move(kept);
}

void Workspace::undoClear() {
    // Undo works once; the kept states are dropped afterwards.
    if (!cleared_)
        return;
    for (const auto& [number, texts, lines] : *cleared_)
        session_.replace(number, texts, lines);
    cleared_.reset();
}

void Workspace::clearHistory() {
    history_.clear();
    changedHistory();
}

bool Workspace::wouldReplaceEdits(const HistoryEntry& entry) const {
    const Screen* screen = session_.screen(entry.screen.screen);
    if (!screen)
        return false;
    const FieldTexts wanted = textsOf(entry.screen);
    for (const Control* field : screen->design.fields()) {
        const std::string& now = screen->texts.find(field->name)->second;
        const auto kept = wanted.find(field->name);
        // A field counts as an edit only if it differs from both its design text and what the
        // entry would put there. With design "0" and entry "5", a field holding "7" is an edit,
        // while "5" or "0" are not.
        if (now != field->text && now != (kept == wanted.end() ? field->text : kept->second))
            return true;
    }
    return false;
}

bool Workspace::putBack(const HistoryEntry& entry) {
    const int screen = entry.screen.screen;
    // open() shows the screen first; it fails once the session has ended.
    if (!session_.exists(screen) || !session_.open(screen))
        return false;
    // Fields the entry does not name go back to their design text.
    return session_.replace(screen, textsOf(entry.screen), entry.screen.lines);
}

// ---- what the session reports

void Workspace::onEvent(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Show:
    case Event::Kind::Hide:
        changedWindows();
        break;
    case Event::Kind::Print:
    case Event::Kind::Clear:
    case Event::Kind::Write:
        changed(event.screen);
        break;
    // Message, Note, Fault and End change nothing kept.
    default:
        break;
    }
}

// Typing sends no event, so this is how typed text gets marked.
void Workspace::onType(int screen, std::string_view) { changed(screen); }

void Workspace::onPress(const Press& press) {
    const Screen* screen = session_.screen(press.screen);
    // Only compute buttons: not "取消", "退出" and their like, nor one that left its screen.
    if (!screen || !screen->visible || !keepsEntries(screen->design) || press.button.area == Area::Side)
        return;
    HistoryEntry entry{.time = now(), .button = press.button.name, .screen = {.screen = press.screen}};
    // Only fields differing from their design text are stored, so putBack() restores the rest from
    // the design.
    for (const Control* field : screen->design.fields())
        if (const std::string& text = screen->texts.find(field->name)->second; text != field->text)
            entry.screen.fields.push_back({field->name, "", text});
    // These are only the lines the handler printed on the button's own screen.
    entry.screen.lines = press.lines;
    history_.add(std::move(entry));
    changedHistory();
}

} // namespace fincalc
