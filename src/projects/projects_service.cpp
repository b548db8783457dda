/*
 * Routes requests about the project file to the implementation in force: the slot starts on g_own,
 * which hands each call to the free function of the same name. The talven:: qualifier matters
 * there, since the bare name would find the member and recurse.
 */
#include "projects/projects_service.h"

#include "platform/service_slot.h"
#include "projects/project_record.h"
#include "projects/project_save.h"

namespace talven {

namespace {

class OwnProjectsService final : public ProjectsService {
 public:
  bool PackProject(QString* error) override { return talven::PackProject(error); }
  bool SaveProjectRecord(const QString& path, QString* error) override {
    return talven::SaveProjectRecord(path, error);
  }
  bool ReadCuttingPlansFromArchive(const QString& path) override {
    return talven::ReadCuttingPlansFromArchive(path);
  }
  void SaveProjectIfModified() override { talven::SaveProjectIfModified(); }
};

OwnProjectsService g_own;
plat::ServiceSlot<ProjectsService> g_slot(g_own);

}  // namespace

ProjectsService& projectsService() { return g_slot.get(); }

void setProjectsService(ProjectsService* service) { g_slot.install(service); }

}  // namespace talven
