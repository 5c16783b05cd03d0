/*
 * Each frame, gathers the save system's current problems and the recent set-aside notices, and
 * turns them into one text for the label. Problems are asked for anew, so they vanish once solved,
 * while set-aside notices are held here until their time runs out.
 */
#include "flow/SaveNoticeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

std::string_view TextKey(SaveNotice::Kind kind) {
    switch (kind) {
        case SaveNotice::Kind::notSaving: return "saveNotSaving";
        case SaveNotice::Kind::unreadable: return "saveUnreadable";
        case SaveNotice::Kind::setAside: return "saveSetAside";
    }
    return {};
}

void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value. A file name that itself contained the
    // placeholder would otherwise be replaced again without end.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

// One line a kind of trouble, naming every file it touches; a file set aside has a line of its own.
std::string SaveNoticeLabel::Compose(const std::vector<SaveNotice>& notices) {
    std::vector<std::string> lines;
    // This list fixes the order of the lines, whatever the order of the notices: unreadable files
    // come before those not saving.
    for (const auto kind : {SaveNotice::Kind::unreadable, SaveNotice::Kind::notSaving}) {
        std::string files;
        for (const SaveNotice& notice : notices)
            if (notice.kind == kind) files += (files.empty() ? "" : ", ") + notice.file;
        if (files.empty()) continue;
        lines.push_back(LanguageManager::GetText(TextKey(kind)));
        Replace(lines.back(), "{file}", files);
    }
    for (const SaveNotice& notice : notices) {
        if (notice.kind != SaveNotice::Kind::setAside) continue;
        lines.push_back(LanguageManager::GetText(TextKey(notice.kind)));
        Replace(lines.back(), "{file}", notice.file);
        // Filled in after the file name, in a line that belongs to this one notice, because each
        // file has its own aside name.
        Replace(lines.back(), "{aside}", notice.aside);
    }
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void SaveNoticeLabel::Update() {
    if (!label) return;
    const float now = Time::unscaledTime();
    if (std::vector<SaveNotice> fresh = SaveSystem::TakeSetAside(); !fresh.empty()) {
        setAside_.insert(setAside_.end(), fresh.begin(), fresh.end());
        // One deadline serves all held notices, so a new one extends the older ones. Set aside at
        // 100 and 105 seconds, both stay until 117.
        setAsideUntil_ = now + kSetAsideSeconds;
    }
    if (now >= setAsideUntil_) setAside_.clear();
    std::vector<SaveNotice> shown = SaveSystem::Problems();
    shown.insert(shown.end(), setAside_.begin(), setAside_.end());
    std::string text = Compose(shown);
    // The label is written only when the text differs, not every frame.
    if (text != label->text) label->text = std::move(text);
}

}  // namespace df
