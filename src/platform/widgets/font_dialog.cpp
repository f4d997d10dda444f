/*
 * Provides the font dialog behind runFontDialog: a family, a size, four style boxes and a colour,
 * seeded from a FontChoice. Every control change calls updateSample, which draws the sample from
 * choice(), so the sample shows what OK would return. The dialog is modal. A cancelled run gives
 * nullopt, and an accepted one gives the choice read while the dialog still exists.
 */
#include "platform/widgets/font_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

class FontDialog : public QDialog {
public:
    FontDialog(const FontChoice& start, QWidget* parent) : QDialog(parent), color_(start.color)
    {
        setWindowTitle("Font");
        family_ = new QFontComboBox(this);
        // Only scalable fonts are offered in the family list.
        family_->setFontFilters(QFontComboBox::ScalableFonts);
        family_->setCurrentFont(QFont(start.name));
        // The list shows the family a name resolves to ("Times New Roman" may show as a metric twin);
        // a family left as it was hands back the name it came with, so OK alone changes no font name.
        startName_ = start.name;
        startFamily_ = family_->currentFont().family();
        size_ = new QDoubleSpinBox(this);
        size_->setRange(FontDialogMinSize, FontDialogMaxSize);
        size_->setDecimals(1);
        size_->setSingleStep(1);
        // A start size outside the range is shown at the nearest bound, and OK then returns that
        // bound; sizes are kept to one decimal.
        size_->setValue(qBound<double>(FontDialogMinSize, start.size, FontDialogMaxSize));
        bold_ = new QCheckBox("Bold", this);
        bold_->setChecked(start.bold);
        italic_ = new QCheckBox("Italic", this);
        italic_->setChecked(start.italic);
        underline_ = new QCheckBox("Underline", this);
        underline_->setChecked(start.underline);
        strike_ = new QCheckBox("Strikeout", this);
        strike_->setChecked(start.strikethrough);
        colorButton_ = new QPushButton("Colour...", this);
        sample_ = new QLabel("AaBbYyZz", this);
        sample_->setMinimumHeight(60);
        sample_->setAlignment(Qt::AlignCenter);

        auto* form = new QFormLayout;
        form->addRow("Font:", family_);
        form->addRow("Size:", size_);
        auto* effects = new QVBoxLayout;
        for (QWidget* w : {static_cast<QWidget*>(bold_), static_cast<QWidget*>(italic_),
                           static_cast<QWidget*>(underline_), static_cast<QWidget*>(strike_)})
            effects->addWidget(w);
        form->addRow("Style:", effects);
        form->addRow("Colour:", colorButton_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(sample_);
        layout->addWidget(buttons);

        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(colorButton_, &QPushButton::clicked, this, [this] {
            const QColor c = QColorDialog::getColor(color_, this);
            // A cancelled colour dialog gives an invalid colour, which leaves color_ as it was.
            if (c.isValid()) color_ = c;
            updateSample();
        });
        // The connections come after every widget exists, because updateSample reads all of them
        // through choice(); the setters above ran before any connection was made.
        connect(family_, &QFontComboBox::currentFontChanged, this, [this] { updateSample(); });
        connect(size_, &QDoubleSpinBox::valueChanged, this, [this] { updateSample(); });
        for (QCheckBox* b : {bold_, italic_, underline_, strike_})
            connect(b, &QCheckBox::toggled, this, [this] { updateSample(); });
        // Draws the sample once for the start values, since no signal has fired yet.
        updateSample();
    }

    FontChoice choice() const
    {
        FontChoice c;
        c.name = family_->currentFont().family();
        // Example: a start of "Times New Roman" that resolves to another family is returned as
        // "Times New Roman" if left alone. An empty start name is not restored; the shown family
        // is returned instead.
        if (c.name == startFamily_ && !startName_.isEmpty()) c.name = startName_;
        c.size = size_->value();
        c.bold = bold_->isChecked();
        c.italic = italic_->isChecked();
        c.underline = underline_->isChecked();
        c.strikethrough = strike_->isChecked();
        c.color = color_;
        return c;
    }

private:
    void updateSample()
    {
        // Uses choice(), so the sample's family is the start name when the family is unchanged.
        const FontChoice c = choice();
        QFont f(c.name);
        f.setPointSizeF(c.size);
        f.setBold(c.bold);
        f.setItalic(c.italic);
        f.setUnderline(c.underline);
        f.setStrikeOut(c.strikethrough);
        sample_->setFont(f);
        QPalette p = sample_->palette();
        // WindowText is the colour a QLabel draws its text in.
        p.setColor(QPalette::WindowText, c.color);
        sample_->setPalette(p);
    }

    QFontComboBox* family_;
    QDoubleSpinBox* size_;
    QCheckBox *bold_, *italic_, *underline_, *strike_;
    QPushButton* colorButton_;
    QLabel* sample_;
    QColor color_;
    QString startName_;
    QString startFamily_;
};

}  // namespace

std::optional<FontChoice> runFontDialog(const FontChoice& start, QWidget* parent)
{
    FontDialog dialog(start, parent);
    // exec returns after OK or Cancel, and choice() is read while the dialog is still alive.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

}  // namespace platform
