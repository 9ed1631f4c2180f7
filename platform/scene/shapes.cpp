/*
 * Turns a tree of shape descriptions into one mesh, or into the bounds of its corners. A
 * MeshBuilder walks the tree, hands each level's Style down to its parts, and picks a method by
 * the kind of each solid. Those methods work in the shape's own space and end in face() or cap(),
 * where addCorners applies pose and colour and addTriangle writes the indices. They all read the
 * builder's current style, so it has to be set before a solid is added. Measuring takes the same
 * path but keeps positions only.
 */
#include "platform/scene/shapes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "platform/core/arena.h"
#include "platform/core/random.h"

namespace vellaro {
namespace {

using Outline = std::vector<Vector2>;
using Ring = std::vector<Vector3>;

// What a shape has from its groups.
struct Style {
    Matrix pose;
    Color color{0.8f, 0.8f, 0.8f};
    float tone = 1, glow = 0, mottle = 0;
    // Of a shape that stands inside others and is never seen: it takes nothing from the mottling, so that adding
    // one changes no other face.
    bool unseen = false;

    // Where only corners are wanted, the pose is all.
    Style within(const Value& shape, bool poseOnly) const {
        Style inner = *this;
        const Value &at = shape["at"], &turn = shape["turn"], &scale = shape["scale"];
        // With none of the three given, the group's pose passes on untouched, without a
        // multiplication.
        if (at || turn || scale)
            inner.pose = pose * Matrix::of(at.vector3(), turn.rotation(), scale.vector3(Vector3::one));
        if (poseOnly) return inner;
        inner.color = shape["color"].color(color);
        // Tone multiplies where the others replace: a part with tone 0.5 in a group with tone 0.8
        // comes to 0.4.
        inner.tone *= shape["tone"].number(1);
        inner.glow = shape["glow"].number(glow);
        inner.mottle = shape["mottle"].number(mottle);
        // This only ever switches on: a part of an unseen group cannot make itself seen again.
        inner.unseen = unseen || shape["unseen"].flag();
        if (const Value& given = shape["top"]) inner.top = given.color();
        return inner;
    }

    std::optional<Color> top;
};

// Positive when the points run counterclockwise, with x to the right and y up. The last point is
// joined to the first.
float signedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

// Clockwise, without repeated points.
Outline readOutline(const Value& points) {
    Outline outline;
    for (const Value& point : points.items()) outline.push_back(point.vector2());
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    // The closing edge is implied, so a last point that repeats the first goes. This comes before
    // the count, so that a triangle written with four points passes, while two points and a repeat
    // are refused.
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) throw FormatError("an outline needs three points");
    if (signedArea(outline) > 0) std::ranges::reverse(outline);
    return outline;
}

// Moves each corner inwards so that both its edges shift by `by`. The outline must be clockwise,
// since a and b are the right-hand normals of the two edges. At the corner (-1, 1) of a square, a
// is (1, 0) and b is (0, -1), so 0.1 leads to (-0.9, 0.9). The floor of 0.4 keeps a very sharp
// corner from shooting far across the shape. The result has as many points as the outline, in the
// same order, which band() relies on.
Outline inset(const Outline& outline, float by) {
    Outline inner;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector2 in = (outline[i] - outline[(i + count - 1) % count]).normalized();
        const Vector2 out = (outline[(i + 1) % count] - outline[i]).normalized();
        const Vector2 a{in.y, -in.x}, b{out.y, -out.x};
        inner.push_back(outline[i] + (a + b) * (by / std::max(1 + dot(a, b), 0.4f)));
    }
    return inner;
}

// Ear clipping of a clockwise outline: three indices to a triangle.
std::vector<uint32_t> triangulate(const Outline& outline) {
    std::vector<uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](size_t i, size_t offset) { return left[(i + offset) % left.size()]; };
    // An ear is a convex corner whose triangle has no other remaining point in it or on its edges.
    // Points are compared by place and not by index, so one that coincides with a corner of the
    // triangle does not block it.
    const auto isEar = [&](size_t i) {
        const Vector2 a = outline[corner(i, 0)], b = outline[corner(i, 1)], c = outline[corner(i, 2)];
        return cross(b - a, c - b) < 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vector2 p = outline[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) <= 0 && cross(c - b, p - b) <= 0 &&
                          cross(a - c, p - c) <= 0;
               });
    };
    while (left.size() >= 3) {
        // The search stops at the last candidate without testing it, so a point is removed on each
        // pass even when no ear is found, and the loop ends. An outline of n points gives n - 2
        // triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear)) ++ear;
        triangles.insert(triangles.end(), {corner(ear, 0), corner(ear, 1), corner(ear, 2)});
        left.erase(left.begin() + static_cast<long>((ear + 1) % left.size()));
    }
    return triangles;
}

Ring atDepth(const Outline& outline, float z) {
    Ring ring;
    for (const Vector2 point : outline) ring.push_back({point.x, point.y, z});
    return ring;
}

// The same bump for the same point, whichever face asks.
float bumpAt(Vector3 point, int seed) {
    // Rounds to 1/64, so that tiny differences in a coordinate seldom matter, and shifts the
    // result above zero: 0.5 becomes 32 + 4096 = 4128. Each coordinate has 14 bits of the seed
    // below; the points of a unit ball, 4032 to 4160, fit well within them.
    const auto cell = [](float v) { return static_cast<uint64_t>(std::lrint(v * 64) + 4096); };
    return Random(cell(point.x) | cell(point.y) << 14 | cell(point.z) << 28 | static_cast<uint64_t>(seed) << 42)
        .range(-1.0f, 1.0f);
}

class MeshBuilder {
    // The lists of a level's scenery outgrow many megabytes on their way.
    Arena scratch_;

public:
    // With `cornersOnly`, only where the corners lie: enough to measure, without faces, normals or colours.
    explicit MeshBuilder(bool cornersOnly = false) : cornersOnly_(cornersOnly) {}

    // Both lists take their memory from scratch_, so they must be declared after it, to be
    // destroyed before it.
    std::pmr::vector<Vertex> vertices{&scratch_};
    std::pmr::vector<uint32_t> indices{&scratch_};

    // Adds a shape and then the parts in it. The style goes down as a local value, because style_
    // is overwritten by each solid along the way. A shape with a kind may hold parts as well.
    void add(const Value& shape, const Style& outer = {}) {
        const size_t first = vertices.size();
        const Style style = outer.within(shape, cornersOnly_);
        if (const Value& kind = shape["kind"]) {
            style_ = style;
            addSolid(kind.text(), shape);
        }
        for (const Value& part : shape.items()) add(part, style);
        // Comes after the parts, so that it covers everything added since `first`. Where a part
        // has a shade of its own, the group's is laid over it.
        if (const Value& shade = shape["shade"]; shade && !cornersOnly_) darkenFoot(first, shade.number());
    }

private:
    void addSolid(const std::string& kind, const Value& shape) {
        using Add = void (MeshBuilder::*)(const Value&);
        // A new kind needs a method and an entry here; a kind that is not listed raises
        // FormatError.
        static constexpr std::pair<std::string_view, Add> kinds[] = {
            {"box", &MeshBuilder::addBox},     {"prism", &MeshBuilder::addPrism},     {"lathe", &MeshBuilder::addLathe},
            {"rock", &MeshBuilder::addRock},   {"polygon", &MeshBuilder::addPolygon}, {"tube", &MeshBuilder::addTube},
            {"faces", &MeshBuilder::addFaces}, {"stroke", &MeshBuilder::addStroke}};
        for (const auto& [name, addKind] : kinds) {
            if (name == kind) return (this->*addKind)(shape);
        }
        throw FormatError("there is no shape \"" + kind + "\"");
    }

    void addBox(const Value& shape) {
        const Vector3 half = shape["size"].vector3(Vector3::one) / 2;
        const Outline outline{{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
        // No more than half of the smallest side, where opposite bevels meet. Faces that shrink to
        // nothing there are dropped by face().
        const float bevel = std::min({shape["bevel"].number(0), half.x, half.y, half.z});
        if (bevel <= 0) return extrude(outline, half.z, 0, "flat");

        // Each corner has three points: one on each of the faces that meet there.
        const auto point = [&](Vector3 corner, int face) {
            // With half = (1, 1, 1) and a bevel of 0.1, the corner (1, 1, 1) gives (1, 0.9, 0.9)
            // for face 0, (0.9, 1, 0.9) for face 1 and (0.9, 0.9, 1) for face 2.
            Vector3 reach = half - Vector3::all(bevel);
            reach[face] = half[face];
            return scaled(corner, reach);
        };
        // Each axis gives its two flat faces and the four bevels between the faces of a and b,
        // which run along c. Over three axes that makes 6 faces and 12 edges.
        for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            const auto corner = [&](float alongA, float alongB, float alongC) {
                Vector3 signs;
                signs[a] = alongA, signs[b] = alongB, signs[c] = alongC;
                return signs;
            };
            for (const float s : {-1.0f, 1.0f}) {
                outward({point(corner(s, -1, -1), a), point(corner(s, -1, 1), a), point(corner(s, 1, 1), a),
                         point(corner(s, 1, -1), a)});
                for (const float t : {-1.0f, 1.0f}) {
                    const Vector3 from = corner(s, t, -1), to = corner(s, t, 1);
                    outward({point(from, a), point(to, a), point(to, b), point(from, b)});
                    // The first axis already passes all eight corners; without this, each corner
                    // triangle would be added three times.
                    if (a != 0) continue;
                    for (const Vector3 end : {from, to}) outward({point(end, 0), point(end, 1), point(end, 2)});
                }
            }
        }
    }

    void addPrism(const Value& shape) {
        const float half = shape["depth"].number(1) / 2;
        // The front bevel may take the whole depth but not reach behind the back.
        const float bevel = std::min(shape["bevel"].number(0), 2 * half);
        extrude(readOutline(shape["points"]), half, bevel, shape["back"].text("flat"));
    }

    // Builds the solid from front to back along z; the outline must be clockwise. With half = 0.5
    // and bevel = 0.1, the front lies at -0.5, the shoulder at -0.4, and the heel at 0.5, or at
    // 0.4 when the back is bevelled too. A `back` other than "bevel" or "open" closes flat, and so
    // does "bevel" without a bevel.
    void extrude(const Outline& outline, float half, float bevel, std::string_view back) {
        const Outline front = bevel > 0 ? inset(outline, bevel) : outline;
        const bool backBevel = back == "bevel" && bevel > 0;
        const Ring shoulder = atDepth(outline, bevel - half), heel = atDepth(outline, backBevel ? half - bevel : half);
        cap(front, -half, false);
        if (bevel > 0) band(atDepth(front, -half), shoulder);
        band(shoulder, heel);
        if (backBevel) band(heel, atDepth(front, half));
        if (back != "open") cap(backBevel ? front : outline, half, true);
    }

    void addPolygon(const Value& shape) {
        const Outline outline = readOutline(shape["points"]);
        Bounds bounds;
        for (const Vector3 point : atDepth(outline, 0)) bounds.include(point);
        // Taken before cap(), which adds one vertex for each outline point in the same order. The
        // loop below counts on that to give each point its own picture coordinates: with x from -2
        // to 2, a point at 1 gets 0.75.
        size_t next = vertices.size();
        cap(outline, 0, false);
        for (const Vector2 p : outline) {
            vertices[next++].uv = {inverseLerp(bounds.min.x, bounds.max.x, p.x),
                                   inverseLerp(bounds.min.y, bounds.max.y, p.y)};
        }
    }

    void addLathe(const Value& shape) {
        const int sides = std::max(shape["sides"].integer(12), 1);
        const Vector2 arc = shape["arc"].vector2({0, 360});
        const bool whole = std::abs(arc.y - arc.x) >= 360;
        const size_t first = vertices.size();
        Outline profile;
        for (const Value& point : shape["profile"].items()) profile.push_back(point.vector2());
        const auto spin = [&](Vector2 point, int side) {
            // With arc = {0, 90} and three sides, side 1 lies at 30 degrees, so a radius of 2
            // gives x = 1 and z = 1.73. Side `sides` is the far end of the arc.
            const float angle = (arc.x + (arc.y - arc.x) * static_cast<float>(side) / sides) * degreesToRadians;
            return Vector3{point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
        };
        for (size_t i = 0; i + 1 < profile.size(); ++i) {
            for (int side = 0; side < sides; ++side) {
                // Where a profile point lies on the axis, two corners of the quad coincide, and
                // face() leaves out the triangle without area.
                face({spin(profile[i], side), spin(profile[i], side + 1), spin(profile[i + 1], side + 1),
                      spin(profile[i + 1], side)});
            }
        }
        // Must come before the ends are closed, or the flat cuts would be rounded as well.
        if (shape["smooth"].flag()) roundOffAboutY(first);
        if (whole || profile.size() < 3) return;

        // A part of a turn is closed at both ends with the profile.
        const Outline outline = readOutline(shape["profile"]);
        const std::vector<uint32_t> cut = triangulate(outline);
        for (size_t i = 0; i < cut.size(); i += 3) {
            const Vector2 a = outline[cut[i]], b = outline[cut[i + 1]], c = outline[cut[i + 2]];
            // The two cuts look opposite ways, so the first takes its corners in reverse.
            face({spin(c, 0), spin(b, 0), spin(a, 0)});
            face({spin(a, sides), spin(b, sides), spin(c, sides)});
        }
    }

    // Turns the normals added since `first` from one for each face to one for each direction from
    // the axis, keeping their slope. With four sides, the face between +z and +x has the normal
    // (0.71, 0, 0.71); its corner on +z gets (0, 0, 1), as does the same corner of the next face,
    // so no edge shows. It works in the shape's own space, where the axis is y. Vertices on the
    // axis have no direction away from it and keep their normal.
    void roundOffAboutY(size_t first) {
        const Matrix toShape = style_.pose.inverse();
        for (Vertex& vertex : std::span(vertices).subspan(first)) {
            const Vector3 at = toShape.point(vertex.position), flat = toShape.normal(vertex.normal);
            const Vector3 away = Vector3{at.x, 0, at.z}.normalized();
            const float outwards = std::hypot(flat.x, flat.z) * sign(dot(flat, away));
            if (away != Vector3::zero) vertex.normal = style_.pose.normal(away * outwards + Vector3::up * flat.y);
        }
    }

    void addRock(const Value& shape) {
        const Vector3 half = shape["size"].vector3(Vector3::one) / 2;
        const int seed = shape["seed"].integer(0);
        const float rough = shape["rough"].number(0.15f);
        // The bump depends on the point of the unit ball alone, so faces that share a corner move
        // it alike and no crack opens. At the default roughness the distance from the centre
        // varies between 0.85 and 1.15 times the plain one.
        const auto surface = [&](Vector3 unit) { return scaled(unit, half) * (1 + rough * bumpAt(unit, seed)); };
        const auto subdivide = [&](const auto& self, Vector3 a, Vector3 b, Vector3 c, int detail) -> void {
            if (detail <= 0) return outward({surface(a), surface(b), surface(c)});
            // The midpoints are pushed out to the unit ball and stay there until the last level,
            // as bumps are looked up by the unit point. Each level makes four triangles of one.
            const Vector3 ab = (a + b).normalized(), bc = (b + c).normalized(), ca = (c + a).normalized();
            for (const auto& [p, q, r] : {std::array{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}) {
                self(self, p, q, r, detail - 1);
            }
        };
        // An icosahedron: two poles, and two staggered rings of five between them.
        const auto onRing = [](int step) {
            // Even steps lie on the upper ring and odd ones on the lower, 36 degrees apart. The
            // remainder makes steps 10 and 11 exactly the points of 0 and 1, so the ball closes.
            const float angle = static_cast<float>(step % 10) * pi / 5;
            return Vector3{2 * std::sin(angle), step % 2 ? -1.0f : 1.0f, 2 * std::cos(angle)}.normalized();
        };
        // The count grows fourfold with each level, from 20 triangles to 1280 at level 3.
        const int detail = std::min(shape["detail"].integer(0), 3);
        for (int i = 0; i < 10; ++i) {
            // The first triangle belongs to the belt between the rings, the second joins two
            // neighbours on one ring to their pole. Their winding does not matter, since outward()
            // sets it.
            subdivide(subdivide, onRing(i), onRing(i + 1), onRing(i + 2), detail);
            subdivide(subdivide, onRing(i), onRing(i + 2), i % 2 ? Vector3::down : Vector3::up, detail);
        }
    }

    void addTube(const Value& shape) {
        Ring path;
        for (const Value& point : shape["path"].items()) path.push_back(point.vector3());
        const auto& radii = shape["radii"].items();
        if (path.size() < 2 || (!radii.empty() && radii.size() != path.size())) {
            throw FormatError("a tube needs two points, and as many radii as points");
        }
        const int sides = std::max(shape["sides"].integer(6), 3);
        Vector3 up = Vector3::up;
        Ring previous;
        for (size_t i = 0; i < path.size(); ++i) {
            // At either end of the path one of the two directions is zero, so the ring there faces
            // along its only piece. In between, it faces halfway between the two.
            const Vector3 in = (path[i] - path[i == 0 ? 0 : i - 1]).normalized();
            const Vector3 out = (path[std::min(i + 1, path.size() - 1)] - path[i]).normalized();
            // Each ring keeps the last one's up, so that the tube does not twist.
            const Quaternion heading = Quaternion::lookRotation(in + out, up);
            up = heading * Vector3::up;
            const float radius = radii.empty() ? shape["radius"].number(0.5f) : radii[i].number();
            Ring ring;
            for (int side = 0; side < sides; ++side) {
                // Half a step off the top, so that a tube with four sides has its corners at 45
                // degrees and lies flat. The ring runs clockwise seen from the start of the path,
                // as band() and the first end need.
                const float angle = (static_cast<float>(side) + 0.5f) * 2 * pi / sides;
                ring.push_back(path[i] + heading * Vector3{std::sin(angle), std::cos(angle), 0} * radius);
            }
            i == 0 ? face(ring) : band(previous, ring);
            previous = std::move(ring);
        }
        // The far end is seen from the other side, so its corners run the other way.
        std::ranges::reverse(previous);
        face(previous);
    }

    void addFaces(const Value& shape) {
        const bool twoSided = shape["twoSided"].flag();
        // Kept aside because the loop overwrites style_.color; a face without a colour gets the
        // shape's own and not that of the face before it.
        const Color usual = style_.color;
        for (const Value& corners : shape["faces"].items()) {
            Ring ring;
            for (const Value& corner : corners.items()) ring.push_back(corner.vector3());
            style_.color = corners["color"].color(usual);
            face(ring);
            std::ranges::reverse(ring);
            // The reverse side is a face of its own, with its own corners, normal and draw from
            // the mottling.
            if (twoSided) face(ring);
        }
    }

    // Each piece rounds off its end; only the first rounds off its start as well, since every other starts under the
    // end of the one before it. Worked out in double, as scripts once did it for themselves, so that no corner moved.
    void addStroke(const Value& shape) {
        const auto points = shape["points"].items();
        const double radius = shape["width"].exactNumber() / 2, z = shape["z"].exactNumber();
        const bool closed = shape["closed"].flag();
        // A closed stroke has one more piece, from the last point to the first, which
        // coordinates() reaches by its remainder. No points, or a single open one, give no pieces.
        const size_t count = points.size(), pieces = closed ? count : std::max<size_t>(count, 1) - 1;
        const auto coordinates = [&](size_t i) {
            const auto xy = points[i % count].items();
            if (xy.size() < 2) throw FormatError("a stroke goes through points {x, y}");
            return std::pair(xy[0].exactNumber(), xy[1].exactNumber());
        };
        bool covered = closed;
        for (size_t i = 0; i < pieces; ++i) {
            const auto [ax, ay] = coordinates(i);
            const auto [bx, by] = coordinates(i + 1);
            const double length = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
            // Points that coincide give no direction. Skipping them leaves `covered` alone, so the
            // first piece with a length still rounds the start.
            if (!(length > 0)) continue;
            const double x = (bx - ax) / length * radius, y = (by - ay) / length * radius;
            // Measures along and across the piece in units of the radius. From (0, 0) to (10, 0)
            // with width 2, along 0.85 and across 0.5 at the end give (10.85, 0.5).
            const auto point = [&](double px, double py, double along, double across) {
                return Vector3{static_cast<float>(px + x * along - y * across),
                               static_cast<float>(py + y * along + x * across), static_cast<float>(z)};
            };
            Ring ring{point(ax, ay, 0, 1),       point(bx, by, 0, 1),  point(bx, by, 0.85, 0.5),
                      point(bx, by, 0.85, -0.5), point(bx, by, 0, -1), point(ax, ay, 0, -1)};
            if (!covered) ring.insert(ring.end(), {point(ax, ay, -0.85, -0.5), point(ax, ay, -0.85, 0.5)});
            covered = true;
            face(ring);
        }
    }

    // The wall between two rings that are clockwise seen from the first.
    void band(const Ring& from, const Ring& to) {
        const size_t count = from.size();
        for (size_t i = 0; i < count; ++i) {
            face({from[i], to[i], to[(i + 1) % count], from[(i + 1) % count]});
        }
    }

    // One flat end, which may be concave, unlike what face() takes. The corners are shared by its
    // triangles, and for the back the second and third index change places so that it looks along
    // +z.
    void cap(const Outline& outline, float z, bool back) {
        const auto first = static_cast<uint32_t>(vertices.size());
        addCorners(atDepth(outline, z), back ? Vector3::forward : Vector3::back);
        if (cornersOnly_) return;
        const std::vector<uint32_t> cut = triangulate(outline);
        for (size_t i = 0; i < cut.size(); i += 3) {
            addTriangle(first + cut[i], first + cut[i + (back ? 2 : 1)], first + cut[i + (back ? 1 : 2)]);
        }
    }

    // A face of a solid around the origin, whichever way round its corners are given.
    void outward(std::initializer_list<Vector3> corners) {
        // Room for four corners, the most that a caller may pass.
        Vector3 turned[4];
        std::ranges::reverse_copy(corners, turned);
        // The normal is compared with the direction from the origin to the first corner, which
        // holds only for solids centred on the origin, such as the box and the rock.
        const bool facesOut = dot(normalOf(corners), *corners.begin()) >= 0;
        face(facesOut ? std::span<const Vector3>(corners) : std::span(turned, corners.size()));
    }

    void face(std::initializer_list<Vector3> corners) { face(std::span(corners.begin(), corners.size())); }

    // Adds a convex face as a fan around its first corner. Its vertices are shared with no other
    // face, so each face keeps its own flat normal and tone. A face without area adds nothing, not
    // even when measuring.
    void face(std::span<const Vector3> corners) {
        const Vector3 normal = normalOf(corners);
        if (normal.squaredLength() == 0) return;
        const auto first = static_cast<uint32_t>(vertices.size());
        addCorners(corners, normal);
        for (uint32_t i = 1; i + 1 < corners.size() && !cornersOnly_; ++i) {
            if (normalOf(std::array{corners[0], corners[i], corners[i + 1]}).squaredLength() == 0) continue;
            addTriangle(first, first + i, first + i + 1);
        }
    }

    // Points to the side from which the corners run clockwise, and is twice the area long: the
    // unit square (0, 0), (0, 1), (1, 1), (1, 0) at z = 0 gives (0, 0, -2). Summing over the fan
    // lets a triangle without area pass unnoticed.
    static Vector3 normalOf(std::span<const Vector3> corners) {
        Vector3 sum;
        for (size_t i = 1; i + 1 < corners.size(); ++i)
            sum += cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
        return sum;
    }

    void addCorners(std::span<const Vector3> corners, Vector3 localNormal) {
        if (cornersOnly_) {
            for (const Vector3 corner : corners) vertices.push_back({.position = style_.pose.point(corner)});
            return;
        }
        constexpr float levelEnoughForTop = 0.55f;
        const Vector3 normal = style_.pose.normal(localNormal);
        // The test uses the normal after the pose, so `top` follows what looks up once the shape
        // is turned. It also wins over a colour given to a single face.
        const Color base = style_.top && normal.y > levelEnoughForTop ? *style_.top : style_.color;
        // Each seen face draws one number, even with a mottle of 0, so adding, removing or
        // reordering faces changes the tone of mottled faces after them.
        const float tone =
            style_.unseen ? style_.tone : style_.tone * (1 + style_.mottle * mottling_.range(-1.0f, 1.0f));
        // Alpha carries the glow in reverse: a glow of 0.3 is stored as 0.7.
        const Color32 color = Color32::from({base.r * tone, base.g * tone, base.b * tone, 1 - style_.glow});
        for (const Vector3 corner : corners) vertices.push_back({style_.pose.point(corner), normal, {}, color});
    }

    void addTriangle(uint32_t a, uint32_t b, uint32_t c) {
        // A pose that mirrors, such as scale = {-1, 1, 1}, turns the winding round; changing two
        // corners turns it back, so that the face still looks outwards.
        const bool mirrored = style_.pose.determinant() < 0;
        indices.push_back(a);
        indices.push_back(mirrored ? c : b);
        indices.push_back(mirrored ? b : c);
    }

    // Works on finished positions, so the foot is whatever lies lowest after all poses. With a
    // shade of 0.4, the light is 0.6 at the bottom, 0.8 halfway up and 1 at the top; blue at the
    // bottom gets 0.66. Alpha is multiplied by 1 and so keeps the glow.
    void darkenFoot(size_t first, float shade) {
        const std::span added = std::span(vertices).subspan(first);
        Bounds bounds;
        for (const Vertex& vertex : added) bounds.include(vertex.position);
        for (Vertex& vertex : added) {
            const float light = lerp(1 - shade, 1, inverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
            // Shade is a little blue: it is lit by the sky alone.
            vertex.color = Color32::from(Color(vertex.color) * Color{light, light, lerp(light, 1, 0.15f), 1});
        }
    }

    bool cornersOnly_;
    Style style_;
    Random mottling_;
};

}  // namespace

std::shared_ptr<const Mesh> buildMesh(const Value& shapes) {
    MeshBuilder builder;
    builder.add(shapes, {});
    // Copied into ordinary vectors, because the builder's lists and their memory end with this
    // function.
    return std::make_shared<const Mesh>(std::vector(builder.vertices.begin(), builder.vertices.end()),
                                        std::vector(builder.indices.begin(), builder.indices.end()));
}

Bounds measureShapes(const Value& shapes) {
    MeshBuilder builder(true);
    builder.add(shapes);
    Bounds bounds;
    for (const Vertex& vertex : builder.vertices) bounds.include(vertex.position);
    return bounds;
}

std::vector<Bounds> measureShapes(const Value& shapes, std::span<const Quaternion> turns) {
    std::vector<Bounds> measured;
    MeshBuilder builder(true);
    for (const Quaternion turn : turns) {
        // As a group with nothing but a turn would be placed.
        Style turned;
        // Multiplied just as Style::within() would do it, even though the first pose is still the
        // default, so that the rounding comes out the same.
        turned.pose = turned.pose * Matrix::of(Vector3{}, turn, Vector3::one);
        // One builder serves all turns; without this, each bounds would also take in the corners
        // of the turns before.
        builder.vertices.clear();
        builder.add(shapes, turned);
        Bounds& bounds = measured.emplace_back();
        for (const Vertex& vertex : builder.vertices) bounds.include(vertex.position);
    }
    return measured;
}

}  // namespace vellaro
