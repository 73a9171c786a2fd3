#pragma once

#include "common/messages.h"

#include <map>
#include <string>
#include <vector>

namespace sprintys::testing {

/// Keeps every message, and answers each question as told: by its title if one is given, else `answer`.
class RecordedMessages final : public Messages {
public:
    std::vector<std::string> told;
    std::vector<std::string> asked;
    bool answer = true;
    std::map<std::string, bool, std::less<>> answers; // by title

    void tell(std::string_view text) override { told.emplace_back(text); }
    bool ask(std::string_view title, std::string_view text) override {
        asked.emplace_back(std::string(title) + ": " + std::string(text));
        const auto given = answers.find(title);
        return given == answers.end() ? answer : given->second;
    }

    std::string last() const { return told.empty() ? std::string() : told.back(); }
};

} // namespace sprintys::testing
