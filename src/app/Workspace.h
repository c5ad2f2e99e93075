// The workspace: what every screen holds, kept in the user's data folder without being asked, so
// that nothing typed is lost when the program ends, is killed or loses power; and the history of
// the presses of compute buttons.
//
// The folder ($XDG_DATA_HOME/fincalc) holds
//
//   lock                   held by the one program that keeps the workspace
//   workspace/FormN.csv    one screen file per screen that differs from its first state
//   workspace/windows.csv  the screens whose windows are open
//   history.csv            the presses, oldest first
//
// Every file is replaced whole by an atomic rename, so a crash leaves either the earlier file or
// the new one. A file that cannot be read is moved aside under a dated name and reported.
#pragma once

#include "app/ScreenFile.h"
#include "app/Session.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace fincalc {

// $XDG_DATA_HOME/fincalc, by default ~/.local/share/fincalc; empty when neither is set.
std::filesystem::path defaultWorkspaceFolder();

// One press of a compute button.
struct HistoryEntry {
    std::int64_t time = 0; // seconds since 1970-01-01 UTC
    std::string button;    // the control's name, "Command1"
    // The screen, the fields whose text differs from their first text, the lines the press printed.
    ScreenFile screen;
    bool operator==(const HistoryEntry&) const = default;
};

// The caption of the entry's button, or its name when the screen no longer has it.
std::string buttonCaption(const HistoryEntry& entry);
// "2026-12-13 08:15:02" in local time.
std::string localTime(std::int64_t time);

// The last presses, oldest first, bounded by their number and by the bytes they take in the file;
// the oldest go first.
class History {
public:
    static constexpr std::size_t kMaxEntries = 2000;
    static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
    static constexpr int kVersion = 1;

    void add(HistoryEntry entry);
    void clear();
    std::size_t size() const { return entries_.size(); }
    const HistoryEntry& operator[](std::size_t i) const { return entries_[i].entry; }
    std::size_t bytes() const { return bytes_; }

    // The file, as pieces that stay valid while the history changes (another thread joins them).
    using Pieces = std::vector<std::shared_ptr<const std::string>>;
    Pieces pieces() const;
    static std::string join(const Pieces& pieces);
    static std::variant<History, FileError> read(std::string_view bytes);

private:
    struct Kept {
        HistoryEntry entry;
        std::shared_ptr<const std::string> bytes;
    };
    std::deque<Kept> entries_;
    std::size_t bytes_ = 0;
};

// A file of the workspace that could not be read, and where it was moved.
struct SetAside {
    std::filesystem::path file;
    std::filesystem::path keptAs; // empty when it could not be moved either
    FileError why;
};

class Workspace : public Observer {
public:
    // Records the history and keeps nothing on disk until keepIn.
    explicit Workspace(Session& session);
    ~Workspace() override;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Keeps the workspace in `folder` from now on, taking its lock. InUse: another running
    // program keeps it, and this one keeps nothing. Unwritable: the folder cannot be made or
    // locked now; writes will try again and report their failure.
    enum class Keeping { Kept, InUse, Unwritable };
    Keeping keepIn(const std::filesystem::path& folder, std::string* reason = nullptr);
    bool keeping() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }

    // Before the session starts: every kept screen gets its texts and lines back (a field the
    // screen no longer has is skipped), and the history its presses.
    struct Restored {
        int screens = 0;           // screens that came back changed
        std::vector<int> open;     // the screens whose windows were open
        std::vector<SetAside> bad; // files that could not be read
    };
    Restored restore();
    // Starting afresh: the kept screens move aside to a dated folder, the history stays.
    std::optional<std::string> setAsideScreens();

    // Writing. What changed since the last write is taken on the session's thread and written on
    // any; a failed write's changes are pending again.
    struct Snapshot {
        std::filesystem::path folder{};
        struct KeptScreen {
            const ScreenDesign* design; // the catalogue's, which outlives every write
            FieldTexts texts;
            std::vector<std::string> lines;
        };
        std::vector<KeptScreen> screens{};
        std::optional<std::string> windows{};
        std::optional<History::Pieces> history{};
        std::string lockProblem{}; // why nothing may be written now
    };
    bool pending() const {
        return keeping() && (!changedScreens_.empty() || windowsChanged_ || historyChanged_);
    }
    Snapshot take();
    static std::optional<std::string> write(const Snapshot& snapshot); // the reason it failed
    void retry(const Snapshot& failed);
    std::optional<std::string> save(); // take, write, and retry on failure
    // Called when a change makes the workspace pending: the front end schedules a write.
    std::function<void()> onPending;

    // "新建工作区": every screen back to its first state, which one undoClear brings back.
    void clearScreens();
    bool canUndoClear() const { return cleared_.has_value(); }
    void undoClear();

    const History& history() const { return history_; }
    void clearHistory();
    // Whether putting the entry back would replace edits on its screen that are in neither its
    // first state nor the entry.
    bool wouldReplaceEdits(const HistoryEntry& entry) const;
    // Shows the entry's screen with the entry's texts and lines.
    bool putBack(const HistoryEntry& entry);

    void onEvent(const Event& event) override;
    void onType(int screen, std::string_view field) override;
    void onPress(const Press& press) override;

private:
    void changed(int screen);
    void changedWindows();
    void changedHistory();
    void notePending(bool wasPending);
    std::string lock(Keeping& keeping);
    std::filesystem::path screensFolder() const { return folder_ / "workspace"; }

    Session& session_;
    std::filesystem::path folder_;
    int lockFd_ = -1;
    std::set<int> changedScreens_;
    bool windowsChanged_ = false;
    bool historyChanged_ = false;
    History history_;
    std::optional<std::vector<std::tuple<int, FieldTexts, std::vector<std::string>>>> cleared_;
};

} // namespace fincalc
