#include "puzzles/common/records.h"

#include "platform/core/log.h"

namespace vellaro {

void CellLink::record(Archive& archive) {
    int pointCount = 2;
    archive.fixed(pointCount);
    archive(from, to);
}

Cell nearestCell(Vector2 point) {
    // A point from a damaged save may be too large for an int.
    constexpr float farAway = 1e6f;
    return {roundToInt(clamp(point.y, -farAway, farAway)), roundToInt(clamp(point.x, -farAway, farAway))};
}

void recordLinks(Archive& archive, std::optional<CellLinks>& links) {
    // Play moves links about, but never adds or takes away one: a puzzle built without links has none.
    int count = links ? links->size() : -1;
    archive.fixed(count);
    if (count < 0) return links.reset();
    if (archive.loading()) links.emplace(count);
    archive.items(*links);
}

void recordIndexLists(Archive& archive, Rows<int>& lists, int itemCount) {
    const char* label = archive.loading() ? "L" : "WL";
    int listCount = lists.size();
    archive.fixed(listCount);
    Log::info("{} {}", label, listCount);
    for (List<int>& list : lists) {
        archive.growing(list, itemCount);
        archive.requireRange(list, 0, itemCount - 1);
        Log::info("{}2 {}", label, list.size());
    }
}

}  // namespace vellaro
