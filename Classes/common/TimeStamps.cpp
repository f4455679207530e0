#include "common/TimeStamps.h"

#include "engine/core/Format.h"

namespace {
constexpr char kPartSeparator = ',';
constexpr char kFieldSeparator = ':';

// The numbers of one stamp part; none unless it holds at least `needed` pieces.
std::vector<int> readPart(const std::string& part, size_t needed) {
    std::vector<std::string> pieces = split(part, kFieldSeparator);
    if (pieces.size() < needed) return {};
    std::vector<int> numbers;
    for (const std::string& piece : pieces) numbers.push_back(eng::parseInt(piece));
    return numbers;
}

// "0%d" below ten, "%d" otherwise.
std::string twoDigits(int n) {
    return eng::format(n < 10 ? "0%d" : "%d", n);
}
}  // namespace

TimeStamp TimeStamp::of(const eng::LocalTime& time) {
    return {time.hour, time.minute, time.second, time.day, time.month, time.year};
}

TimeStamp TimeStamp::read(const std::string& text) {
    TimeStamp stamp;
    const std::vector<std::string> parts = split(text, kPartSeparator);
    if (parts.size() < 2) return stamp;
    const std::vector<int> time = readPart(parts[0], 2);
    if (!time.empty()) {
        stamp.hour = time[0];
        stamp.minute = time[1];
        if (time.size() > 2) stamp.second = time[2];
    }
    // Flags stored after the year (";True;True") end its number, as a leading integer.
    const std::vector<int> date = readPart(parts[1], 3);
    if (!date.empty()) {
        stamp.day = date[0];
        stamp.month = date[1];
        stamp.year = date[2];
    }
    return stamp;
}

std::string TimeStamp::text() const {
    return eng::format("%d:%d:%d,%d:%d:%d", hour, minute, second, day, month, year);
}

std::string CurrentTime() {
    return TimeStamp::of(eng::localNow()).text();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, from)) {
        if (at > from) pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    if (from < text.size()) pieces.push_back(text.substr(from));
    return pieces;
}

std::string CalculatorTime(float seconds) {
    // A countdown that has run past its end (or a clock set back) shows zero, not "0-5".
    if (!(seconds > 0)) seconds = 0;
    const int hours = eng::truncToInt(seconds / 3600.0f);
    const float rest = seconds - static_cast<float>(hours) * 3600.0f;
    const int minutes = eng::truncToInt(rest / 60.0f);
    const int secs = eng::truncToInt(rest) - minutes * 60;
    return eng::format("%s:%s:%s", twoDigits(hours).c_str(), twoDigits(minutes).c_str(),
                       twoDigits(secs).c_str());
}
