// Named groups of sources, each with a volume that is set in decibels through a named parameter.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace vellaro {

class AudioMixer {
public:
    struct Group {
        std::string_view name;
        std::string_view parameter;
        float decibels = 0;

        float gain() const;
    };

    AudioMixer(std::initializer_list<Group> groups) : groups_(groups) {}

    // Null when there is none of that name.
    const Group* findGroup(std::string_view name) const;
    // A parameter that no group has is ignored, and reads as nothing.
    void setParameter(std::string_view parameter, float decibels);
    std::optional<float> parameter(std::string_view parameter) const;

private:
    std::vector<Group> groups_;
};

}  // namespace vellaro
