#pragma once
// The row rule of the labour's time efficiency grids, run when the on-duty
// hours (`shrs`) of the row being edited change: with h > 0, tmeff = tsah x
// 100 / h and diff = tmeff - eff (with `pe`: pe2 = tsah / h x cu and pediff
// = pe2 - pe1); with h <= 0 (empty counts 0) tmeff, diff and pe2 are 0 and
// pediff is 0 - pe1. An empty operand other than the hours gives an empty figure.
class ClientDataSet;

void LabourHoursRule(ClientDataSet& ds, bool pe);
// tmeff1 of the hours with chase time (`shrs1`): tsah x 100 / h1, 0 when h1 <= 0.
void LabourHoursWithChaseRule(ClientDataSet& ds);
