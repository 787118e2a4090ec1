/*
 * Shows a page's fields in a form and registers that form for the properties pane. The constructor
 * lays out the heading and an empty form view, then calls showPage, which binds the shared row
 * table to the page under a key made from its id. Each edit passes its changed fields to the
 * change callback, and a refresh from the pane comes back through showPage. Three of the rows are
 * made by public functions so that they can be used outside this form.
 */
#include "views/forms/PagePropertiesForm.h"

#include <QLabel>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views {

// The row carries no condition of its own; the page form adds the one that ties it to a popup.
forms::FormRow<PageSpec> popupSizeRow() {
  return forms::row(&PageSpec::popupSizePercent, "Window size (% of the screen)", forms::numberField(),
                    "How much of the screen the popup covers, from 30 to 100 per cent.")
      .named("popup-size");
}

forms::FormRow<PageSpec> fontTypeRow() {
  return forms::row(&PageSpec::fontType, "Font Type", forms::optionsDropdown,
                    "The font of the page's texts.");
}

forms::FormRow<PageSpec> fontSizeRow() {
  return forms::row(&PageSpec::fontSize, "Font Size", forms::numberField(),
                    "The size of the page's texts, from 10 to 32.");
}

namespace {

using forms::row;

// The table is built on the first call and then shared by every page form, so its rows must hold
// nothing that belongs to one page. The conditions on the size rows are added here, which leaves
// the shared row functions as they are for other users.
const forms::FormTable<PageSpec>& pageForm() {
  using namespace forms;
  static const FormTable<PageSpec> table = {
      row(&PageSpec::name, "Label", textField(), "The page's name, shown on its tab.").named("label"),
      row(&PageSpec::isPopup, "", toggle("Open as a popup"),
          "A popup opens as a window over the page that is open.")
          .named("popup"),
      note("A popup page is left out of the page tabs. An \"Open Panel/Page\" action that targets it "
           "shows it as a window over the page that is open."),
      popupSizeRow().shownWhen([](const PageSpec& page) { return page.isPopup(); }),
      fontTypeRow(),
      fontSizeRow().currentWhenNotANumber(),
      row(&PageSpec::index, "Index", readOnlyField(), "The page's place among the pages of its panel."),
  };
  return table;
}

// The id is what tells a refresh of the same page from a change to another page.
forms::FormKey keyOf(const PageSpec& page) { return forms::FormKey{"page-properties", page.id()}; }

}  // namespace

PagePropertiesForm::PagePropertiesForm(const PageSpec& page, Change onChange, QWidget* parent)
    : QWidget(parent), onChange_(std::move(onChange)) {
  setObjectName("page-properties-" + QString::fromStdString(page.id()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(theme::kFormSideMargin, theme::kFormTopMargin, theme::kFormSideMargin,
                             theme::kFormBottomMargin);
  layout->setSpacing(14);
  auto* heading = new QLabel("Page Properties", this);
  heading->setObjectName("page-properties-heading");
  QFont font = theme::interfaceFont(theme::interfaceFont().pointSizeF() * 1.2);
  font.setBold(true);
  heading->setFont(font);
  layout->addWidget(heading);
  form_ = new forms::FormView(forms::FormLayout{}, {}, this);
  layout->addWidget(form_);
  layout->addStretch(1);
  // Comes last because showPage needs form_ to exist.
  showPage(page);
}

void PagePropertiesForm::showPage(const PageSpec& page) {
  // The callback captures this form, whose child view it is handed to. It reads onChange_ at the
  // time of the edit, and an empty one drops the edit.
  forms::showForm(*form_, keyOf(page), pageForm(), page, [this](const forms::FormEdit<PageSpec>& edit) {
    if (onChange_) onChange_(edit.fields);
  });
}

// The page form of the properties pane: made for the selected page, reporting each edit through the
// page's change callback, and handed the page as the project holds it on refresh.
namespace {

// The constant exists for its initializer, which registers the factory when the program's static
// objects are set up.
const bool registered = forms::registerPropertyForm("PagePropertiesForm", [] {
  return [](const forms::PropertyFormSite& site) {
    // A page is required when the form is made, whereas a refresh without one leaves the form as
    // it stands.
    auto* form = new PagePropertiesForm(*site.page, site.edit.page);
    return forms::PropertyForm{form, [form](const forms::PropertyFormSite& next) {
                                 if (next.page != nullptr) form->showPage(*next.page);
                               }};
  };
});

}  // namespace

}  // namespace orbisane::views
