#pragma once

#include <QMainWindow>

namespace kv {

constexpr const char* ConverterTitle = "Field Converter";
constexpr const char* ConverterIcon = "fieldconv";

/// The converter's main window: a frame with a menu around TCalculus.
class TCalcApp : public QMainWindow {
public:
    /// `arguments` are those after the program's name. "-f450" presets the frequency; others are ignored.
    explicit TCalcApp(const QStringList& arguments);

private:
    void InitMainWindow(double startFrequencyMhz);
    void CmAbout();
};

} // namespace kv
