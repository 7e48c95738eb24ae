-- Glossary entries in English, Chinese and Thai; the three AQL flows; and
-- per customer and plant of the planning board's QNs the AQL flow chosen
-- (sewn -> AQL -> T2 to start with).

insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (1, 'AQL', 'Acceptable quality limit', '允收品質水準', 'ขีดจำกัดคุณภาพที่ยอมรับได้', 'A');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (2, 'B/D', 'Breakdown', '分解', 'รายละเอียดย่อย', 'B');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (3, 'CT', 'Cycle time', '週期時間', 'รอบเวลา', 'C');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (4, 'CWO', 'Customer work order', '客戶制單', 'ใบสั่งงานลูกค้า', 'C');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (5, 'cPack', 'Carton packing', '裝箱', 'บรรจุกล่อง', 'C');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (6, 'ERP', 'Enterprise resource planning', '企業資源規劃', 'การวางแผนทรัพยากรองค์กร', 'E');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (7, 'Ex-fty', 'Ex-factory', '出廠', 'ออกจากโรงงาน', 'E');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (8, 'GAI', 'Goal achievement index', '目標達成指數', 'ดัชนีความสำเร็จตามเป้าหมาย', 'G');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (9, 'IE', 'Industrial engineering', '工業工程', 'วิศวกรรมอุตสาหการ', 'I');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (10, 'iPack', 'Inner packing', '內包裝', 'บรรจุภายใน', 'I');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (11, 'Invd', 'Invoiced', '已開發票', 'ออกใบแจ้งหนี้แล้ว', 'I');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (12, 'KPI', 'Key performance indicator', '關鍵績效指標', 'ตัวชี้วัดผลการดำเนินงานหลัก', 'K');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (13, 'LB', 'Line balancing', '生產線平衡', 'การจัดสมดุลสายการผลิต', 'L');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (14, 'LWO', 'Line work order', '生產線制單', 'ใบสั่งงานสายการผลิต', 'L');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (15, 'MM', 'Merchandising management', '跟單管理', 'การจัดการสินค้า', 'M');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (16, 'OT', 'Overtime', '加班', 'ทำงานล่วงเวลา', 'O');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (17, 'PLC', 'Product life cycle', '產品生命週期', 'วงจรชีวิตผลิตภัณฑ์', 'P');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (18, 'PMC', 'Production material control', '生產物料控制', 'การควบคุมวัสดุการผลิต', 'P');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (19, 'QC', 'Quality control', '品質控制', 'การควบคุมคุณภาพ', 'Q');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (20, 'QN', 'Quantity note', '數量單', 'ใบแจ้งจำนวน', 'Q');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (21, 'RWO', 'Running work order', '運行制單', 'ใบสั่งงานที่ดำเนินการ', 'R');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (22, 'SAH', 'Standard allowed hours', '標準允許工時', 'ชั่วโมงมาตรฐานที่อนุญาต', 'S');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (23, 'SKU', 'Stock keeping unit', '庫存單位', 'หน่วยสินค้าคงคลัง', 'S');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (24, 'SMV', 'Standard minute value', '標準分鐘值', 'ค่านาทีมาตรฐาน', 'S');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (25, 'T1', 'Transit 1: cut pieces to sewing', '交收一：裁片到車縫', 'ส่งต่อ 1: ชิ้นตัดไปเย็บ', 'T');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (26, 'T2', 'Transit 2: sewn garments to packing', '交收二：車縫到包裝', 'ส่งต่อ 2: เย็บเสร็จไปบรรจุ', 'T');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (27, 'T3', 'Transit 3: packed cartons to warehouse', '交收三：包裝到倉庫', 'ส่งต่อ 3: กล่องไปคลังสินค้า', 'T');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (28, 'TIP', 'Tip of the report', '報表提示', 'คำแนะนำของรายงาน', 'T');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (29, 'WIP', 'Work in progress', '在製品', 'งานระหว่างทำ', 'W');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (30, 'WO', 'Work order', '制單', 'ใบสั่งงาน', 'W');
insert into tbl_glossary (seq, gcd, gename, gcname, gtname, galp) values (31, 'Zoda', 'Next order of a line', '下一訂單', 'คำสั่งถัดไปของสาย', 'Z');

insert into tbl_aqlflow (flowd, ftype, flow1, flow2, flow3, tflow) values ('Sewn -> AQL -> T2', 1, 'SEWN', 'AQL', 'T2', '2');
insert into tbl_aqlflow (flowd, ftype, flow1, flow2, flow3, tflow) values ('Packed -> AQL -> T3', 2, 'PACKED', 'AQL', 'T3', '3');
insert into tbl_aqlflow (flowd, ftype, flow1, flow2, flow3, tflow) values ('T3 -> AQL -> Ex-fty', 3, 'T3', 'AQL', 'EX-FTY', '4');

insert into tbl_aqlflow_cust (j_no, seq, tplant, flowd, ftype, flow1, flow2, flow3, tflow)
  select c.cust, row_number() over (partition by c.cust order by c.tplant), c.tplant,
         f.flowd, f.ftype, f.flow1, f.flow2, f.flow3, f.tflow
    from (select distinct substring(j_no from 1 for 4) as cust, tplant from tblshedule
          where j_no is not null and tplant is not null) c
    join tbl_aqlflow f on f.ftype = 1;
