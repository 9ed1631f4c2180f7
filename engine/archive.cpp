/*
 * Moves single values between memory and a save, in the direction the archive was constructed for.
 * Each basic form either writes its argument and returns, or reads over it. Vectors and rotations
 * pass through the float form one component at a time, so they share its check, and their
 * component order is part of the save's layout.
 */
#include "engine/archive.h"

#include "engine/level_save.h"

namespace vellaro {

void Archive::require(bool sound, const char* complaint) const {
    if (loading() && !sound) throw FormatError(complaint);
}

// Infinity passes here, unlike in the float transfer, but NaN is refused on loading because no
// comparison with it would hold.
void Archive::bound(float& number) {
    if (!loading()) return writer_->writeFloat(number);
    number = reader_->readFloat();
    require(!std::isnan(number), "a bound is not a number");
}

void Archive::transfer(bool& flag) {
    if (!loading()) return writer_->writeBool(flag);
    flag = reader_->readBool();
}

void Archive::transfer(int& number) {
    if (!loading()) return writer_->writeInt32(number);
    number = reader_->readInt32();
}

void Archive::transfer(float& number) {
    if (!loading()) return writer_->writeFloat(number);
    // Read into a local first, so a refused number never reaches the caller's variable.
    const float stored = reader_->readFloat();
    require(std::isfinite(stored), "a number is not finite");
    number = stored;
}

void Archive::transfer(Vector2& vector) { (*this)(vector.x, vector.y); }

void Archive::transfer(Vector3& vector) { (*this)(vector.x, vector.y, vector.z); }

void Archive::transfer(Quaternion& rotation) { (*this)(rotation.x, rotation.y, rotation.z, rotation.w); }

void Archive::transfer(ElementRef& element) {
    if (!loading()) return CameraControls::writeElement(*writer_, element);
    element = CameraControls::readElement(*reader_);
}

void Archive::transfer(std::string& text) {
    if (!loading()) return writer_->writeString(text);
    text = reader_->readString();
}

}  // namespace vellaro
