#pragma once
// Replacing a file whole or not at all.
//
// The content is written to a temporary beside the file (".<name>.vlt-save")
// that replaces the file only once it is completely written (and synced, if
// asked); the folder is synced after the rename. A file it replaces keeps
// its mode (and owner, where the process may give it); a read-only one is
// refused ("read-only"); a symbolic link stays and its target is replaced.
// Writers into one folder take turns (an advisory lock on the folder), so
// while a writer holds the folder no other is at work there: every
// temporary found then was left by a writer that was killed, and is removed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace vlt::host {

// Hands one piece of the content on; false once a write failed.
using FilePieceWriter = std::function<bool(std::span<const std::uint8_t> piece)>;

// kToDisk: the file and its folder are synced, so that the new content
// outlasts a crash. kReplaceOnly: replaced whole all the same, but left for
// the system to write out in its own time, for what can be made again.
enum class FileSync : std::uint8_t { kToDisk, kReplaceOnly };

// The temporary a replacement of `file` writes: ".<name>.vlt-save" beside it.
inline constexpr const char* kSaveTemporarySuffix = ".vlt-save";
std::filesystem::path saveTemporaryOf(const std::filesystem::path& file);

// Replaces the file `name` names by what `produce` hands to its writer; the
// file is replaced when produce answers true and every piece was written.
// Empty when it was; otherwise what went wrong, naming the file
// ("cannot write "x": read-only").
std::wstring replaceFileWhole(const std::wstring& name, const std::function<bool(const FilePieceWriter& put)>& produce,
                              FileSync sync = FileSync::kToDisk);

// Removes the temporaries that killed writers left in `folder`, unless a
// writer is at work there now. Errors (a read-only folder) are no failure.
// The number removed.
int removeStaleSaveTemporaries(const std::filesystem::path& folder);

}  // namespace vlt::host
