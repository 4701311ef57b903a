/*
 * Reads a tree of JSON parts into the pieces that a Model is made of. ReadPart walks the tree from
 * the top and hands each child its own copy of the Inherited state, so settings reach the parts
 * inside but not those beside them. The pieces and the solid count belong to the reader and are
 * shared by the whole tree, included files too. Finish moves the pieces out, so it comes last.
 */
#include "engine/render/model/ModelReader.h"

#include "engine/render/model/JsonFields.h"
#include "engine/scene/Resources.h"

namespace Engine {

using namespace JsonFields;

namespace {

constexpr std::string_view Extension = ".model.json";
constexpr int DeepestInclude = 12;
// Checked at each multiplication, so nested repeats cannot grow past it either.
constexpr std::size_t MostCopies = 4096;

using Palette = std::map<std::string, Pigment>;

/// What a part hands down to the parts inside it.
struct Inherited {
    Palette palette;
    Paint paint;
    Material material;
    // Kept apart from the pigments, because a part further in may still change the colours;
    // AddSolid applies it at the end.
    std::optional<float> glow;
    std::optional<float> shine;
    // Relative to the current piece, not to the whole model.
    std::vector<Mat4> placements{Mat4(1)};
    std::string piece{Model::Body};
    std::optional<int> lastLevel;
    int firstLevel = 0;
    bool shows = true;
    bool collides = false;
    int includes = 0;
};

/// "#RRGGBB[AA]" or a name from the palette, either of which may be followed by "*0.8" to darken or lighten it.
Pigment ReadPigment(const Json& json, const Palette& palette) {
    // The colour inside may itself be a palette name, whose glow and shine hold unless this object
    // sets its own.
    if (json.IsObject()) {
        ExpectKeys(json, {"color", "glow", "shine"});
        const Pigment base = ReadPigment(json["color"], palette);
        return {base.color, Get(json, "glow", base.glow), Get(json, "shine", base.shine)};
    }
    const std::string& text = json.String();
    const auto star = text.find('*');
    const std::string name = text.substr(0, star);
    Pigment pigment;
    // The palette is asked first, so a name in it wins over a colour that could be parsed from the
    // same text.
    if (const auto named = palette.find(name); named != palette.end()) {
        pigment = named->second;
    } else if (const auto color = Color::Parse(name)) {
        pigment.color = color->ToVec4();
    } else {
        json.Fail("unknown colour \"" + name + "\"");
    }
    // The factor applies to red, green and blue; the 1 leaves alpha alone. "#FFFFFF80*0.5" gives
    // half grey with its alpha unchanged.
    if (star != text.npos) pigment.color *= Vec4(Vec3(Json::Parse(text.substr(star + 1), json.Place()).Float()), 1);
    return pigment;
}

std::vector<Pigment> ReadPigments(const Json& json, const Palette& palette) {
    std::vector<Pigment> pigments;
    for (const Json& item : OneOrMany(json)) pigments.push_back(ReadPigment(item, palette));
    if (pigments.empty()) json.Fail("expected a colour");
    return pigments;
}

std::vector<Mat4> Multiply(const std::vector<Mat4>& outer, const std::vector<Mat4>& inner, const Json& place) {
    // Pairs each outer matrix with each inner one, so 2 and 3 make 6. The inner matrix acts on a
    // point first. The first result comes from the first of both lists, which keeps the original
    // copy in front, where Model::ShowsAt looks.
    if (outer.size() * inner.size() > MostCopies) place.Fail("too many copies");
    std::vector<Mat4> all;
    for (const Mat4& a : outer) {
        for (const Mat4& b : inner) all.push_back(a * b);
    }
    return all;
}

/// Scales, turns and moves the part; then repeats it, and mirrors the whole row.
std::vector<Mat4> ReadPlacements(const Json& part) {
    const Quat turn = FromEuler(Get(part, "turn", Vec3(0)));
    const Vec3 scale = Get(part, "scale", Vec3(1));
    // A flattened part would have a matrix without an inverse, which Mesh::Append needs for the
    // normals. Negative scales pass, and Append corrects their winding.
    if (scale.x * scale.y * scale.z == 0) part["scale"].Fail("a scale cannot be 0");
    const auto at = part.Find("at");
    // The first element tells the two forms apart: [1, 2, 3] is one position, [[1, 2, 3], [4, 5,
    // 6]] is two.
    const bool several = at && at->Size() > 0 && (*at)[0].IsArray();
    std::vector<Mat4> placements;
    for (const Vec3& position : several ? ListOf<Vec3>(*at, 1) : std::vector{Get(part, "at", Vec3(0))})
        placements.push_back(Compose(position, turn, scale));

    if (const auto repeats = part.Find("repeat")) {
        for (const Json& repeat : OneOrMany(*repeats)) {
            ExpectKeys(repeat, {"count", "step", "turn"});
            std::vector<Mat4> row;
            for (int i = 0, count = IntBetween(repeat["count"], 1, MostCopies); i < count; ++i) {
                // Copy 0 stays where the part is. A count of 3 with step [2, 0, 0] puts copies at
                // 0, 2 and 4 along x.
                row.push_back(Compose(Get(repeat, "step", Vec3(0)) * float(i),
                                      FromEuler(Get(repeat, "turn", Vec3(0)) * float(i)), Vec3(1)));
            }
            // The row goes on the outside, so the part's own scale and turn do not change the
            // steps. A second repeat multiplies the first: counts 3 and 4 make 12 copies.
            placements = Multiply(row, placements, repeat);
        }
    }
    if (const auto mirror = part.Find("mirror")) {
        for (const char axis : mirror->String()) {
            if (axis < 'x' || axis > 'z') mirror->Fail("expected some of the letters x, y and z");
            Mat4 flip(1);
            flip[axis - 'x'][axis - 'x'] = -1;
            // Mirrors through the origin of the frame around the part, not through the part's
            // middle. Each letter doubles the copies so far, so "xz" turns one into four.
            placements = Multiply({Mat4(1), flip}, placements, *mirror);
        }
    }
    return placements;
}

Json ReadFile(const Json& path) {
    const auto json = Resources::ReadJson(path.String(), Extension);
    // Reported at the path in the file that asks for the model.
    if (!json) path.Fail("there is no model \"" + path.String() + "\"");
    return *json;
}

class ModelReader {
public:
    // The body must exist before any part is read: Inherited starts in it, and BeginPiece
    // multiplies by its pivots.
    ModelReader() { _pieces[std::string(Model::Body)].pivots = {Mat4(1)}; }

    ModelPtr Finish() { return std::make_shared<Model>(std::move(_pieces)); }

    /// The palette at the top of a file only fills in names that whoever includes it has not set.
    void ReadPart(const Json& part, Inherited state, bool isFile) {
        // Refuses misspelt keys before anything is read. A key that is read anywhere for a part,
        // including those in SolidReader, has to be listed here.
        ExpectKeys(part, {"box",    "wedge",   "hull",     "extrude", "belt",      "cylinder", "lathe",   "sphere",
                          "tube",   "quad",    "axis",     "bevel",   "corner",    "taper",    "shift",   "depth",
                          "radius", "outline", "sides",    "open",    "thickness", "rough",    "seed",    "at",
                          "turn",   "scale",   "repeat",   "mirror",  "palette",   "color",    "stripes", "top",
                          "glow",   "shine",   "shade",    "fade",    "vary",      "smooth",   "picture", "tiles",
                          "scroll", "blend",   "twoSided", "levels",  "collide",   "piece",    "parts",   "model"});
        if (const auto palette = part.Find("palette")) {
            // A copy from before the loop, so names set by the including part stay as they are. In
            // an ordinary part it is empty, and the part's palette replaces inherited names. Each
            // value may use names that are already in the palette.
            const Palette outer = isFile ? state.palette : Palette{};
            for (const auto& [name, value] : palette->Members()) {
                if (!outer.contains(name)) state.palette[name] = ReadPigment(value, state.palette);
            }
        }
        ReadPaint(part, state);
        ReadMaterial(part, state.material);
        ReadPresence(part, state);
        // The parent's placements go outside, so a child is placed within its parent's frame. This
        // has to come before BeginPiece, which turns these placements into pivots.
        state.placements = Multiply(state.placements, ReadPlacements(part), part);
        if (const auto piece = part.Find("piece")) BeginPiece(*piece, state);

        // The finest level serves for the bounds and to find out whether the part has a shape at
        // all. Model reads the part again for the levels it builds.
        if (const auto loft = ReadSolid(part, 0)) AddSolid(part, *loft, state);
        for (const Json& child : ItemsAt(part, "parts")) ReadPart(child, state, false);
        if (const auto path = part.Find("model")) {
            // The count sits in this part's copy of the state, so it measures depth: a model may
            // be included many times side by side, but a thirteenth nested include fails.
            if (++state.includes > DeepestInclude) path->Fail("the model includes itself");
            ReadPart(ReadFile(*path), state, true);
        }
    }

private:
    static void ReadPaint(const Json& part, Inherited& state) {
        Paint& paint = state.paint;
        // A list of colours replaces the inherited one as a whole.
        if (const auto color = part.Find("color")) paint.bands = ReadPigments(*color, state.palette);
        if (const auto stripes = part.Find("stripes")) paint.stripes = ReadPigments(*stripes, state.palette);
        // An explicit null removes an inherited top; leaving the key out keeps it.
        if (const auto top = part.Find("top"))
            paint.top = top->IsNull() ? std::nullopt : std::optional(ReadPigment(*top, state.palette));
        if (const auto glow = part.Find("glow")) state.glow = glow->Float();
        if (const auto shine = part.Find("shine")) state.shine = shine->Float();
        paint.shade = Get(part, "shade", paint.shade);
        paint.fade = Get(part, "fade", paint.fade);
        paint.vary = Get(part, "vary", paint.vary);
        paint.smooth = Get(part, "smooth", paint.smooth);
        paint.tiles = Get(part, "tiles", paint.tiles);
    }

    static void ReadMaterial(const Json& part, Material& material) {
        if (const auto picture = part.Find("picture")) material.picture = ReadPicture(*picture);
        // The index of the choice is cast to Blend, so these names must stay in the order of its
        // values.
        if (const auto blend = part.Find("blend"))
            material.blend = Blend(Choice(*blend, {"Opaque", "Alpha", "Additive"}));
        material.twoSided = Get(part, "twoSided", material.twoSided);
        material.scroll = Get(part, "scroll", material.scroll);
    }

    static void ReadPresence(const Json& part, Inherited& state) {
        if (const auto levels = part.Find("levels")) {
            // Both ends count: [1, 2] shows the solid at levels 1 and 2. Giving a last level also
            // switches off the size test in Model::ShowsAt.
            state.firstLevel = IntBetween(List(*levels, 2)[0], 0, DistantLevel);
            state.lastLevel = IntBetween((*levels)[1], 0, DistantLevel);
        }
        if (const auto collide = part.Find("collide")) {
            // "only" hides the solid and makes it collide, true shows it and makes it collide, and
            // false just shows it. Bool is not asked for when the value was "only".
            state.shows = collide->IsBool() || Choice(*collide, {"only"}) != 0;
            state.collides = !state.shows || collide->Bool();
        }
    }

    void BeginPiece(const Json& name, Inherited& state) {
        // Pivots are relative to the whole model, hence the product with those of the enclosing
        // piece: 2 pivots outside and 3 placements here give 6.
        auto pivots = Multiply(_pieces[state.piece].pivots, state.placements, name);
        // The empty name stands for the whole model elsewhere, and "body" is taken from the start.
        // Since names are shared across includes, a model with a named piece can be included once
        // at most.
        if (name.String().empty() || !_pieces.emplace(name.String(), Model::Piece{{}, std::move(pivots)}).second)
            name.Fail("a piece needs a name of its own");
        state.piece = name.String();
        // The pivots now carry the placements; keeping them here too would apply them twice.
        state.placements = {Mat4(1)};
    }

    void AddSolid(const Json& part, const Loft& loft, const Inherited& state) {
        // The values follow the order of the fields in Model::Solid.
        Model::Solid solid{
            part,        state.paint,   state.material, state.placements, state.lastLevel, state.firstLevel,
            state.shows, state.collides};
        for (auto* pigments : {&solid.paint.bands, &solid.paint.stripes}) {
            for (Pigment& pigment : *pigments) {
                // An inherited glow comes first, then full glow for additive solids, then the
                // pigment's own.
                pigment.glow = state.glow.value_or(solid.material.blend == Blend::Additive ? 1 : pigment.glow);
                pigment.shine = state.shine.value_or(pigment.shine);
            }
        }
        // Bounds are in the solid's own space; Model applies the placements.
        for (const auto& ring : loft.rings) {
            for (const Vec3& point : ring) solid.bounds.Add(point);
        }
        // Counting gives each solid a seed of its own that is the same at each load while the
        // parts keep their order.
        solid.paint.seed = _solidCount++;
        _pieces[state.piece].solids.push_back(std::move(solid));
    }

    std::map<std::string, Model::Piece, std::less<>> _pieces;
    int _solidCount = 0;
};

}  // namespace

PicturePtr ReadPicture(const Json& path) {
    PicturePtr picture;
    ReadField(picture, path);
    return picture;
}

ModelPtr Model::Load(const std::string& path) {
    const auto json = Resources::ReadJson(path, Extension);
    return json ? ReadModel(*json) : nullptr;
}

ModelPtr ReadModel(const Json& json, const std::optional<Json>& palette) {
    Inherited state;
    if (palette) {
        // Entries go in one by one, so a later one may refer to an earlier one.
        for (const auto& [name, value] : palette->Members()) state.palette[name] = ReadPigment(value, state.palette);
    }
    ModelReader reader;
    // Counting as a file lets the given palette win over the part's own. A part written in place
    // that names a "model" acts as the including part instead, so its palette replaces given
    // names.
    reader.ReadPart(json.IsString() ? ReadFile(json) : json, state, json.IsString() || !json.Find("model"));
    return reader.Finish();
}

}  // namespace Engine
