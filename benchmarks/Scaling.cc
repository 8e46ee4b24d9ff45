// Ten times the work may take at most eleven and a half times the time: a little more than ten,
// for what a larger working set costs in caches, but nowhere near what a hidden n log n or square
// step would add. Each row goes from 10,000 items to 100,000, and on to 1,000,000 where that step
// takes less than a minute in all; a row's figure is the worse of its steps. The work is done in
// this thread and timed by its processor time, but for exporting, which writes a file, and
// spooling, whose children do the work: those are timed by the clock on the wall.

#include <algorithm>
#include <cmath>
#include <string>

#include <VORNBase/FilePath.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/MfgDataImpl.h>
#include <VORNKel/MultiProcessSpooler.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/ProductStructureDataImporter.h>
#include <VORNKel/VizImportResult.h>
#include <VORNKel/VizPSData.h>
#include <VORNKelModeler/Exporters.h>
#include <VORNKelModeler/VisualizationImporter.h>
#include <VORNMultiProc/Streams.h>

#include "benchmarks/Figures.h"
#include "benchmarks/Host.h"

namespace vornkel::bench {
namespace {

struct Workload {
  const char* name;
  /// The members of the document with `count` items.
  std::string (*generate)(int count);
  /// Does the work on that document, and answers the seconds that count.
  double (*run)(Host& host, const VORNString& path, int count);
  int least_count = 10'000;
  int most_count = 1'000'000;
};

std::string Holes(int count) {
  return ManyFaces(count) + R"(, "manufacturing": [)" +
         Repeat(count, R"({"type": "simpleHole", "name": "Hole #", "diameter": 8, "depth": 20,
                           "linked": ["f#"], "topLimits": ["f#"]})") +
         "]";
}

/// The side of a square grid of about `count` instances.
int SideOf(int count) { return static_cast<int>(std::lround(std::sqrt(count))); }

/// A hole repeated on a square grid of about `count` instances, each made by the import.
std::string Pattern(int count) {
  const std::string side = std::to_string(SideOf(count));
  return ManyFaces(1) + R"(, "manufacturing": [{"type": "rectangularPattern", "name": "Grid",
      "feature": {"type": "simpleHole", "name": "Hole", "linked": ["f0"]},
      "first": {"alignment": [1, 0, 0], "count": )" +
         side + R"(, "spacing": 10},
      "second": {"alignment": [0, 1, 0], "count": )" +
         side + R"(, "spacing": 10}}])";
}

/// Dimensions on the entities "f0" and so on, and a capture that shows them all.
std::string PMI(int count) {
  return R"("pmi": {"sets": [{"views": [{"annotations": [)" +
         Repeat(count, R"({"kind": "dimension", "id": "d#", "value": 20, "owners": ["f#"]})") +
         R"(]}], "captures": [{"annotations": [)" + Repeat(count, R"("d#")") + "]}]}]}";
}

std::string Annotations(int count) { return ManyFaces(count) + "," + PMI(count); }

std::string PathEntities(int count) {
  return ManyInstances(count) + R"(, "partEntities": [)" +
         Repeat(count, R"({"id": "f#", "path": ["i#"], "entity": "f"})") + "]";
}

std::string AssemblyAnnotations(int count) { return PathEntities(count) + "," + PMI(count); }

std::string AssemblyLinks(int count) {
  return ManyInstances(count) +
         R"(, "name": "Top", "scene": {"references": [{"definition": "Top", "captures": [{"bodies": [)" +
         Repeat(count, R"("Top!i#!b")") + "]}]}]}";
}

std::string SceneNodes(int count) {
  return R"("scene": {"root": {"type": "Root", "children": [{"type": "Geometry", "children": [)" +
         Repeat(count, R"({"type": "Mesh", "translation": [#, 0, 0], "mesh": {"faces": [
             {"points": [0, 0, 0, 1, 0, 0, 0, 1, 0], "polygons": [{"indices": [0, 1, 2]}]}]}})") +
         "]}]}}";
}

template <class T>
using Held = VORNUseCountedHolder<T>;

double ImportAssembly(Host& host, const VORNString& path, int count) {
  return ThreadSeconds([&] {
    VORNKelInputProductStructure product;
    host.Import(path, product);
    Check(product.GetRootInstancesCount() == count, "instances are missing");
  });
}

enum class Stage { Mirror, Export };

template <Stage stage>
double BuildAssembly(Host& host, const VORNString& path, int) {
  VORNKelInputProductStructure product;
  modeler::Builder builder(product, host.Import(path, product));
  const double mirroring = ThreadSeconds([&] { builder.Initialize(); });
  if (stage == Stage::Mirror) return mirroring;
  // The file that the last export left goes first: the new one takes its place, and would pay for
  // freeing it, ten times its own size or a tenth, whichever side of the ratio wrote it.
  const VORNString file = host.PathOf("out.vkel");
  VORNFilePath(file).RemoveFile();
  // Writing the file may wait for the system, and the wait is part of the export.
  return Seconds([&] {
    const Held<VORNKelOutputProductStructure> output =
        builder.Finalize(host.policy, VORNKelRep::Mechanical);
    VORNKelProductStructureExporter().Export(*output, file);
  });
}

double QueueParts(Host& host, const VORNString& path, int) {
  VORNKelInputProductStructure product;
  host.Import(path, product);
  VORNKelMultiProcessSpooler spooler(product);
  return ThreadSeconds([&] {
    Check(spooler.InitiateConversion(VORNKelRep::Mechanical) && !spooler.IsComplete(),
          "nothing was queued");
  });
}

double SpoolBatch(Host& host, const VORNString& path, int) {
  VORNKelInputProductStructure product;
  host.Import(path, product);
  return Seconds([&] { Spool(host, product, 2).ImportAll(); });
}

// The tree is imported first, untimed, as for mirroring: its import is a row of its own, and would
// weigh here more than the links.
double ResolveLinks(Host& host, const VORNString& path, int count) {
  VORNKelInputProductStructure product;
  host.Import(path, product);
  return ThreadSeconds([&] {
    const Held<VORNKelVizPSImportResultImpl> result =
        modeler::AssemblyVisualizationImporter().Import(product);
    const Held<VORNKelVizPSReferenceIterImpl> references =
        result->GetVisualizationPSData()->GetPSReferenceIterator();
    VORNVisualizationAsmReference* reference = nullptr;
    VORNVisualizationCapture* capture = nullptr;
    references->GetArray()->GetReference(0, reference);
    reference->scene.captures->GetCapture(0, capture);
    Check(capture->AccessBodyArray()->at(count - 1).GetPIDType() ==
              VORNPersistentID::PIDType::Instance,
          "links are unresolved");
  });
}

/// Imports a part's scene, sends it through its record, and walks what arrives.
double ImportAndSendScene(Host& host, const VORNString& path, int count) {
  return ThreadSeconds([&] {
    VORNKelInputProductStructure product;
    host.Import(path, product);
    VORNKelPartDocument part = product.GetUniqueReference(0).GetDocument();
    VORNIPCOutStream out;
    out << *Held<VORNKelVizImportResultImpl>(modeler::VisualizationImporter().Import(part));
    VORNIPCInStream in(out.GetBytes());
    VORNKelVizImportResultImpl received;
    in >> received;

    int nodes = 0;
    const Held<VORNKelVizNodeIterImpl> walk = received.GetVisualizationData()->GetSceneIterator();
    while (walk->Next()) ++nodes;
    Check(nodes > count, "nodes are missing");
  });
}

/// Imports a lone part and sends it through its record; `count_items` looks at what arrives.
template <int (*count_items)(const VORNKelPartImportResult&)>
double ImportAndSendPart(Host& host, const VORNString& path, int count) {
  return ThreadSeconds([&] {
    VORNKelInputProductStructure product;
    host.Import(path, product);
    VORNIPCOutStream out;
    out << *host.ImportPart(product.GetUniqueReference(0));
    VORNIPCInStream in(out.GetBytes());
    VORNKelPartImportResult received;
    in >> received;
    Check(count_items(received) == count, "items are missing");
  });
}

/// The faces, each looked up in both directions of the mapping and in the entity data.
int CountFaces(const VORNKelPartImportResult& part) {
  const VORNKelMappingDataImpl& mapping = *part.GetMappingDataImpl();
  int faces = 0;
  for (const VORNPersistentID& target : mapping.GetMappingTargetIterator()) {
    VORNPersistentID source;
    VORNDynamicArray<VORNPersistentID> targets;
    if (mapping.FindOriginalId(target, source) && mapping.FindTargetPIDsFor(source, targets)) {
      faces +=
          part.GetEntityDataImpl()->GetTopologicalEntityInspector(target)->GetPersistentNameCount();
    }
  }
  return faces;
}

int CountHoles(const VORNKelPartImportResult& part) {
  return part.GetMfgDataImpl()->GetMfgFeatureSimpleHoleCount();
}

int CountAnnotations(const VORNKelPartImportResult& part) {
  return part.GetPMIDataImpl()->GetAnnotationTotalCount();
}

/// Reads back the record of a part whose pattern `Pattern` made.
double ReadPattern(Host& host, const VORNString& path, int count) {
  VORNKelInputProductStructure product;
  host.Import(path, product);
  VORNIPCOutStream out;
  out << *host.ImportPart(product.GetUniqueReference(0));
  VORNKelPartImportResult received;
  const double seconds = ThreadSeconds([&] {
    VORNIPCInStream in(out.GetBytes());
    in >> received;
  });
  const VORNKelMfgDataImpl& store = *received.GetMfgDataImpl();
  Check(store.GetMfgFeatureSimpleHoleCount() == 1 &&
            store.GetMfgFeatureSimpleHoleAt(0)
                    .GetRectangularPatternData()
                    .GetInstanceIndexIterator()
                    .GetCount() == SideOf(count) * SideOf(count),
        "instances are missing");
  return seconds;
}

// The tree and its part are imported first, untimed, as for the links.
double ImportAssemblyPMI(Host& host, const VORNString& path, int count) {
  VORNKelInputProductStructure product;
  host.Import(path, product);
  host.ImportPart(product.GetUniqueReference(0));
  return ThreadSeconds([&] {
    const auto data = VORNKelProductStructureDataImporter().Import(product);
    Check(data.GetPMIDataImpl()->GetAnnotationTotalCount() == count, "annotations are missing");
  });
}

// A row that stops at 100,000 would take more than a minute of a busy machine for its step to
// 1,000,000, with its documents and every round: mirroring by unique parts about 62 s, holes 97 s,
// assembly PMI 95 s and annotations two minutes; exporting by unique parts needs more than 14 GB
// before its first round. Spooling a batch sends each part through a child, and its step from
// 10,000 parts would take about 100 s.
constexpr int kHundredThousand = 100'000;
constexpr Workload kWorkloads[] = {
    {"importing an assembly, by instances", ManyInstances, ImportAssembly},
    {"importing an assembly, by unique parts", ManyParts, ImportAssembly},
    {"mirroring an assembly, by instances", ManyInstances, BuildAssembly<Stage::Mirror>},
    {"mirroring an assembly, by unique parts", ManyParts, BuildAssembly<Stage::Mirror>, 10'000,
     kHundredThousand},
    {"exporting an assembly, by instances", ManyInstances, BuildAssembly<Stage::Export>},
    {"exporting an assembly, by unique parts", ManyParts, BuildAssembly<Stage::Export>, 10'000,
     kHundredThousand},
    {"queuing parts on a converter manager", ManyParts, QueueParts},
    {"building and spooling a batch", ManyParts, SpoolBatch, 1'000, 10'000},
    {"entity data and ID mapping, by faces", ManyFaces, ImportAndSendPart<CountFaces>},
    {"holes, each linked to its own faces", Holes, ImportAndSendPart<CountHoles>, 10'000,
     kHundredThousand},
    {"annotations", Annotations, ImportAndSendPart<CountAnnotations>, 10'000, kHundredThousand},
    {"reading back a pattern's record, by instances", Pattern, ReadPattern},
    {"assembly PMI, by path entities", AssemblyAnnotations, ImportAssemblyPMI, 10'000,
     kHundredThousand},
    {"visualization links, by path entities", AssemblyLinks, ResolveLinks},
    {"scene nodes", SceneNodes, ImportAndSendScene},
};

/// The worst ratio of the time of ten times the work to that of the work, over the row's steps.
double TimeRatio(const Workload& workload) {
  // A step's rounds go on for about twelve seconds, and are never fewer than five: a cheap step
  // has fifteen pairs to find the least disturbed among, one whose sides take seconds still five.
  constexpr Rounds kRounds{.least = 5, .most = 15, .seconds = 12};
  Host host;
  double worst = 0;
  for (int small = workload.least_count; small < workload.most_count; small *= 10) {
    const int large = 10 * small;
    const VORNString small_path = host.Write("small.vkel", workload.generate(small));
    const VORNString large_path = host.Write("large.vkel", workload.generate(large));
    worst = std::max(worst, PairedRatio(
                                kRounds, [&] { return workload.run(host, large_path, large); },
                                [&] { return workload.run(host, small_path, small); }));
  }
  return worst;
}

}  // namespace

void AddScalingFigures() {
  for (const Workload& workload : kWorkloads) {
    AddFigure(std::string("Ten times the work: ") + workload.name, Target::AtMost(11.5),
              [&workload] { return TimeRatio(workload); });
  }
}

}  // namespace vornkel::bench
