#pragma once
// How the address data shows an error message box without knowing about windows: the program
// installs a function that shows a real box; tests install one that records the text.

#include <QString>

#include <functional>

using TFehlerAnzeige = std::function<void(const QString &AText)>;

// Installs AAnzeige and returns the one installed before.
TFehlerAnzeige SetFehlerAnzeige(TFehlerAnzeige AAnzeige);
void ZeigeFehler(const QString &AText);
