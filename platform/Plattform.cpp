#include "Plattform.h"
#include "QtPlattform.h"

namespace {
std::unique_ptr<TPlattform> &Aktuelle() {
    static std::unique_ptr<TPlattform> P = std::make_unique<TQtPlattform>();
    return P;
}
} // namespace

TPlattform &Plattform() {
    return *Aktuelle();
}

std::unique_ptr<TPlattform> SetPlattform(std::unique_ptr<TPlattform> APlattform) {
    return std::exchange(Aktuelle(), std::move(APlattform));
}
