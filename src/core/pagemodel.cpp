/*
 * Replays a list of writes, in order, onto a page model that keeps its controls as name and field
 * pairs. applyToModel() reaches a target through at(), which creates the field if find() has none,
 * so a write may name a control not yet on the page. Later writes see the effect of earlier ones.
 */
#include "subjectrows.h"

namespace tw::info {

PageField* PageModel::find(const QString& control)
{
    // A linear search with exact name comparison; the first match wins.
    for (auto& [name, field] : fields)
        if (name == control)
            return &field;
    return nullptr;
}

const PageField* PageModel::find(const QString& control) const
{
    for (const auto& [name, field] : fields)
        if (name == control)
            return &field;
    return nullptr;
}

PageField& PageModel::at(const QString& control)
{
    if (PageField* f = find(control))
        return *f;
    fields.emplace_back(control, PageField{});
    return fields.back().second;
}

void applyToModel(PageModel& page, const Writes& writes)
{
    for (const Write& w : writes) {
        switch (w.kind) {
        case Write::Caption:
            page.at(w.target).caption = w.value;
            break;
        case Write::AppendCaption:
            page.at(w.target).caption += w.value;
            break;
        case Write::Text:
            page.at(w.target).text = w.value;
            break;
        case Write::Visible:
            page.at(w.target).visible = w.n[0];
            break;
        case Write::ToolTip:
            page.at(w.target).tooltip = w.value;
            break;
        case Write::Picture:
            page.at(w.target).picture = w.value;
            break;
        case Write::CopyPicture: {
            // The source's tooltip on the page wins if it is not empty; otherwise sourceToolTip()
            // supplies it. It is copied into t before at() runs, so nothing depends on src once a
            // field may have been added.
            QString t = sourceToolTip(w.value);
            if (const PageField* src = page.find(w.value); src && !src->tooltip.isEmpty())
                t = src->tooltip;
            PageField& f = page.at(w.target);
            f.picture = w.value;
            f.tooltip = t;
            break;
        }
        case Write::ForeColor:
            page.at(w.target).color = w.n[0];
            break;
        case Write::Member:
            // These targets name page members, not controls, so no field is created; another name
            // is ignored.
            if (w.target == u"ExactSpeed")
                page.members[0] = w.value;
            else if (w.target == u"ExactSpeed2")
                page.members[1] = w.value;
            else if (w.target == u"MoreInfLijn")
                page.members[2] = w.value;
            break;
        case Write::TimeMenuHidden:
            page.at(w.target).visible = 0;
            break;
        default:
            break;
        }
    }
}

} // namespace tw::info
