#pragma once

class Catalogue;

// Every picture and sound clip the scenes name, drawn and synthesised by the backend from these styles.
void FillArtCatalogue(Catalogue& catalogue);
