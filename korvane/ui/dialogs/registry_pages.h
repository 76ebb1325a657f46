#pragma once

#include "korvane/ui/dialogs/registry_page.h"

// The pages of the options dialog that edit an Environment in memory.
namespace kv {

class MapsPage : public RegistryPage {
public:
    explicit MapsPage(Environment& env);

private:
    QWidget* MakePaletteGroup();
    TMap Entered() const;
    void ShowEntry(std::size_t row) override;
    void AddEntry() override;
    void ApplyEntry(std::size_t row) override;
    bool RemoveEntry(std::size_t row) override;

    QLineEdit* edMapFile;
};

class ModelsPage : public RegistryPage {
public:
    explicit ModelsPage(Environment& env);

private:
    void AddDefaultGroup(const QString& caption, const char* editName, const char* buttonName, std::string& model);
    TPropagationModel Entered() const;
    void ShowEntry(std::size_t row) override;
    void AddEntry() override;
    void ApplyEntry(std::size_t row) override;
    bool RemoveEntry(std::size_t row) override;

    QLineEdit* edExeName;
    QLineEdit* edLibName;
    QLineEdit* edModelIndex;
};

class ToolsPage : public RegistryPage {
public:
    explicit ToolsPage(Environment& env);

private:
    TExtTool Entered() const;
    void ShowEntry(std::size_t row) override;
    void AddEntry() override;
    void ApplyEntry(std::size_t row) override;
    bool RemoveEntry(std::size_t row) override;

    QLineEdit* edToolExe;
};

} // namespace kv
